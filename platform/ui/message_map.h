// Message maps: a static, constant table per class from (message, notification code, control
// id) to a member handler, chained to the base class's table. Dispatch walks the chain from the
// most derived class and calls the first entry that matches.
//
//   class CMyDialog : public ui::CDialog {
//       ...
//       DECLARE_MESSAGE_MAP()
//   };
//   BEGIN_MESSAGE_MAP(CMyDialog, ui::CDialog)
//       ON_WM_TIMER()
//       ON_BN_CLICKED(1003, &CMyDialog::OnAutoPlay)
//   END_MESSAGE_MAP()
//
// ON_WM_xxx() entries call the member of the platform's usual name and signature (OnTimer,
// OnPaint, ...), which the class may declare or inherit from CWnd.
#pragma once

#include "ui/geometry.h"
#include "win/win.h"

namespace ui {

class CCmdTarget;
class CDC;
class CWnd;
class CScrollBar;

using MessageThunk = win::LRESULT (*)(CCmdTarget* target, win::WPARAM wParam, win::LPARAM lParam);

// One row of a message map. The table ends at the first row whose thunk is null, the row
// END_MESSAGE_MAP adds. For messages other than WM_COMMAND the macros store 0 in code and in both
// ids.
struct MessageMapEntry {
    win::UINT message;
    win::UINT code;     // WM_COMMAND only: the notification code
    win::UINT firstId;  // WM_COMMAND only: the command or control ids
    win::UINT lastId;
    MessageThunk thunk;  // null ends the table
};

// base is the base class's GetThisMessageMap, called to reach the next table in the chain; entries
// is this class's own table.
struct MessageMap {
    const MessageMap* (*base)();
    const MessageMapEntry* entries;
};

// Anything with a message map: windows and the application.
class CCmdTarget {
  public:
    virtual ~CCmdTarget() = default;
    // Classes with DECLARE_MESSAGE_MAP override this to return their own table, so a lookup
    // through a CCmdTarget pointer still starts at the most derived class.
    virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
    // Calls the handler of a command (WM_COMMAND with this id and code); false when none.
    virtual bool OnCmdMsg(win::UINT id, int code);

  protected:
    // Each class that declares a map hides this with its own; BEGIN_MESSAGE_MAP links that class's
    // table to its base's through this name.
    static const MessageMap* GetThisMessageMap();
    // The first entry for the message in the chain; WM_COMMAND entries also match code and id.
    const MessageMapEntry* FindEntry(win::UINT message, win::UINT code, win::UINT id) const;
};

namespace thunk {

// Gets the class from a pointer-to-member type: for void (CMyDialog::*)() the Class is CMyDialog.
template <class M>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*> {
    using Class = C;
};

template <auto M>
auto* Self(CCmdTarget* target) {
    // An unchecked static_cast from the target to the class that declares the handler.
    return static_cast<typename MemberOf<decltype(M)>::Class*>(target);
}

CDC* DcOf(win::WPARAM wParam);
CWnd* WndOf(win::UINT_PTR handle);
CScrollBar* ScrollBarOf(win::LPARAM handle);

// For handlers without arguments, used for commands and for WM_PAINT, WM_CLOSE and WM_DESTROY; the
// message always answers 0.
template <auto M>
win::LRESULT Command(CCmdTarget* t, win::WPARAM, win::LPARAM) {
    (Self<M>(t)->*M)();
    return 0;
}
// Both parameters go through unchanged, and the handler's result is the answer.
template <auto M>
win::LRESULT Message(CCmdTarget* t, win::WPARAM w, win::LPARAM l) {
    return (Self<M>(t)->*M)(w, l);
}
template <auto M>
win::LRESULT Timer(CCmdTarget* t, win::WPARAM w, win::LPARAM) {
    (Self<M>(t)->*M)(static_cast<win::UINT_PTR>(w));
    return 0;
}
// The handler's result is the answer; nonzero tells the platform the background has been erased.
template <auto M>
win::LRESULT EraseBackground(CCmdTarget* t, win::WPARAM w, win::LPARAM) {
    return (Self<M>(t)->*M)(DcOf(w));
}
template <auto M>
win::LRESULT DcHandler(CCmdTarget* t, win::WPARAM w, win::LPARAM) {
    (Self<M>(t)->*M)(DcOf(w));
    return 0;
}
// wParam is the kind of resize. lParam holds the new client width in its low word and the height
// in its high word, so 0x00C80140 gives 320 by 200.
template <auto M>
win::LRESULT Size(CCmdTarget* t, win::WPARAM w, win::LPARAM l) {
    (Self<M>(t)->*M)(static_cast<win::UINT>(w), win::LOWORD(static_cast<win::UINT_PTR>(l)),
                     win::HIWORD(static_cast<win::UINT_PTR>(l)));
    return 0;
}
template <auto M>
win::LRESULT SysCommand(CCmdTarget* t, win::WPARAM w, win::LPARAM l) {
    (Self<M>(t)->*M)(static_cast<win::UINT>(w), l);
    return 0;
}
// The icon handle that the handler returns becomes the answer.
template <auto M>
win::LRESULT QueryIcon(CCmdTarget* t, win::WPARAM, win::LPARAM) {
    return reinterpret_cast<win::LRESULT>((Self<M>(t)->*M)());
}
// The low word of wParam is the scroll code, the high word is the position, and lParam is the
// scroll bar's handle.
template <auto M>
win::LRESULT Scroll(CCmdTarget* t, win::WPARAM w, win::LPARAM l) {
    (Self<M>(t)->*M)(win::LOWORD(w), win::HIWORD(w), ScrollBarOf(l));
    return 0;
}
// GET_X_LPARAM and GET_Y_LPARAM keep the sign, so a point just left of the window, as during
// capture, comes out as -1 rather than 65535.
template <auto M>
win::LRESULT Mouse(CCmdTarget* t, win::WPARAM w, win::LPARAM l) {
    (Self<M>(t)->*M)(static_cast<win::UINT>(w), CPoint(win::GET_X_LPARAM(l), win::GET_Y_LPARAM(l)));
    return 0;
}
// wParam is the window under the cursor, the low word of lParam is the hit-test code and the high
// word is the mouse message; the handler's result is the answer.
template <auto M>
win::LRESULT SetCursor(CCmdTarget* t, win::WPARAM w, win::LPARAM l) {
    return (Self<M>(t)->*M)(WndOf(w), win::LOWORD(static_cast<win::UINT_PTR>(l)),
                            win::HIWORD(static_cast<win::UINT_PTR>(l)));
}
// For WM_KILLFOCUS, wParam holds the handle of the window getting the focus.
template <auto M>
win::LRESULT WndInWParam(CCmdTarget* t, win::WPARAM w, win::LPARAM) {
    (Self<M>(t)->*M)(WndOf(w));
    return 0;
}
// For WM_CAPTURECHANGED, lParam holds the handle of the window taking the capture.
template <auto M>
win::LRESULT WndInLParam(CCmdTarget* t, win::WPARAM, win::LPARAM l) {
    (Self<M>(t)->*M)(WndOf(static_cast<win::UINT_PTR>(l)));
    return 0;
}

}  // namespace thunk

}  // namespace ui

// Leaves the class in protected access, so members declared after it without an access label are
// protected.
#define DECLARE_MESSAGE_MAP()                           \
  protected:                                            \
    static const ::ui::MessageMap* GetThisMessageMap(); \
    const ::ui::MessageMap* GetMessageMap() const override;

// clang-format off
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    const ::ui::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const ::ui::MessageMap* theClass::GetThisMessageMap() {                                 \
        using ThisClass [[maybe_unused]] = theClass;                                        \
        using TheBaseClass = baseClass;                                                     \
        static constexpr ::ui::MessageMapEntry kEntries[] = {
// Adds the sentinel row and links the table to the base's. Both are constexpr statics inside the
// function, so each class has one constant table.
#define END_MESSAGE_MAP()                                                                   \
            {0, 0, 0, 0, nullptr}};                                                         \
        static constexpr ::ui::MessageMap kMap{&TheBaseClass::GetThisMessageMap, kEntries}; \
        return &kMap;                                                                       \
    }
// clang-format on

#define UI_ENTRY(message, code, first, last, thunk)                              \
    {(message), static_cast<::win::UINT>(code), static_cast<::win::UINT>(first), \
     static_cast<::win::UINT>(last), (thunk)},
// Stores code 0, which equals BN_CLICKED, so on a button it matches the same clicks as
// ON_BN_CLICKED.
#define ON_COMMAND(id, member) UI_ENTRY(::win::WM_COMMAND, 0, id, id, &::ui::thunk::Command<member>)
// One handler for every id from first to last; the handler is not told which id it got.
#define ON_COMMAND_RANGE(first, last, member) \
    UI_ENTRY(::win::WM_COMMAND, 0, first, last, &::ui::thunk::Command<member>)
#define ON_BN_CLICKED(id, member) \
    UI_ENTRY(::win::WM_COMMAND, ::win::BN_CLICKED, id, id, &::ui::thunk::Command<member>)
#define ON_CBN_SELCHANGE(id, member) \
    UI_ENTRY(::win::WM_COMMAND, ::win::CBN_SELCHANGE, id, id, &::ui::thunk::Command<member>)
#define ON_EN_CHANGE(id, member) \
    UI_ENTRY(::win::WM_COMMAND, ::win::EN_CHANGE, id, id, &::ui::thunk::Command<member>)
#define ON_MESSAGE(message, member) UI_ENTRY(message, 0, 0, 0, &::ui::thunk::Message<member>)
// ThisClass is the alias that BEGIN_MESSAGE_MAP declares, so these entries work only inside a map.
// An inherited OnTimer gives a pointer typed for the base class, and the thunk then casts to that
// base.
#define ON_WM_TIMER() UI_ENTRY(::win::WM_TIMER, 0, 0, 0, &::ui::thunk::Timer<&ThisClass::OnTimer>)
#define ON_WM_PAINT() UI_ENTRY(::win::WM_PAINT, 0, 0, 0, &::ui::thunk::Command<&ThisClass::OnPaint>)
#define ON_WM_ERASEBKGND() \
    UI_ENTRY(::win::WM_ERASEBKGND, 0, 0, 0, &::ui::thunk::EraseBackground<&ThisClass::OnEraseBkgnd>)
#define ON_WM_ICONERASEBKGND()                  \
    UI_ENTRY(::win::WM_ICONERASEBKGND, 0, 0, 0, \
             &::ui::thunk::DcHandler<&ThisClass::OnIconEraseBkgnd>)
#define ON_WM_SIZE() UI_ENTRY(::win::WM_SIZE, 0, 0, 0, &::ui::thunk::Size<&ThisClass::OnSize>)
#define ON_WM_SYSCOMMAND() \
    UI_ENTRY(::win::WM_SYSCOMMAND, 0, 0, 0, &::ui::thunk::SysCommand<&ThisClass::OnSysCommand>)
#define ON_WM_CLOSE() UI_ENTRY(::win::WM_CLOSE, 0, 0, 0, &::ui::thunk::Command<&ThisClass::OnClose>)
#define ON_WM_DESTROY() \
    UI_ENTRY(::win::WM_DESTROY, 0, 0, 0, &::ui::thunk::Command<&ThisClass::OnDestroy>)
#define ON_WM_QUERYDRAGICON() \
    UI_ENTRY(::win::WM_QUERYDRAGICON, 0, 0, 0, &::ui::thunk::QueryIcon<&ThisClass::OnQueryDragIcon>)
#define ON_WM_HSCROLL() \
    UI_ENTRY(::win::WM_HSCROLL, 0, 0, 0, &::ui::thunk::Scroll<&ThisClass::OnHScroll>)
#define ON_WM_MOUSEMOVE() \
    UI_ENTRY(::win::WM_MOUSEMOVE, 0, 0, 0, &::ui::thunk::Mouse<&ThisClass::OnMouseMove>)
#define ON_WM_LBUTTONDOWN() \
    UI_ENTRY(::win::WM_LBUTTONDOWN, 0, 0, 0, &::ui::thunk::Mouse<&ThisClass::OnLButtonDown>)
#define ON_WM_LBUTTONUP() \
    UI_ENTRY(::win::WM_LBUTTONUP, 0, 0, 0, &::ui::thunk::Mouse<&ThisClass::OnLButtonUp>)
#define ON_WM_SETCURSOR() \
    UI_ENTRY(::win::WM_SETCURSOR, 0, 0, 0, &::ui::thunk::SetCursor<&ThisClass::OnSetCursor>)
#define ON_WM_KILLFOCUS() \
    UI_ENTRY(::win::WM_KILLFOCUS, 0, 0, 0, &::ui::thunk::WndInWParam<&ThisClass::OnKillFocus>)
#define ON_WM_CAPTURECHANGED()                  \
    UI_ENTRY(::win::WM_CAPTURECHANGED, 0, 0, 0, \
             &::ui::thunk::WndInLParam<&ThisClass::OnCaptureChanged>)
