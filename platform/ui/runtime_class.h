// Run-time class information: a class that declares it can tell its name and its base's, and
// whether an object is of a class or one derived from it.
#pragma once

namespace ui {

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;

    bool IsDerivedFrom(const CRuntimeClass* base) const {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base) return true;
        return false;
    }
};

}  // namespace ui

#define RUNTIME_CLASS(theClass) (theClass::GetThisClass())

// In the class body; the class's base must have run-time class information too.
#define DECLARE_DYNAMIC(theClass)                     \
  public:                                             \
    static const ::ui::CRuntimeClass* GetThisClass(); \
    const ::ui::CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(theClass, baseClass)                                      \
    const ::ui::CRuntimeClass* theClass::GetThisClass() {                           \
        static const ::ui::CRuntimeClass info{#theClass, RUNTIME_CLASS(baseClass)}; \
        return &info;                                                               \
    }                                                                               \
    const ::ui::CRuntimeClass* theClass::GetRuntimeClass() const {                  \
        return GetThisClass();                                                      \
    }
