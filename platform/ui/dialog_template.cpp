#include "ui/dialog_template.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ui {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<int, std::unique_ptr<const DialogTemplate>> templates;
    // A dialog that shows a template keeps reading it: replaced ones stay.
    std::vector<std::unique_ptr<const DialogTemplate>> replaced;
};

Registry& TheRegistry() {
    static auto* registry = new Registry;  // templates outlive every dialog
    return *registry;
}

}  // namespace

void RegisterDialogTemplate(DialogTemplate dialogTemplate) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    int id = dialogTemplate.id;
    auto& slot = registry.templates[id];
    if (slot) registry.replaced.push_back(std::move(slot));
    slot = std::make_unique<const DialogTemplate>(std::move(dialogTemplate));
}

const DialogTemplate* FindDialogTemplate(int id) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.templates.find(id);
    return found == registry.templates.end() ? nullptr : found->second.get();
}

int DialogUnitsToPixelsX(int units) {
    return win::MulDiv(units, 6, 4);
}

int DialogUnitsToPixelsY(int units) {
    return win::MulDiv(units, 13, 8);
}

}  // namespace ui
