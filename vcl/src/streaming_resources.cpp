// Form resources: the form texts that classes carry, by class name.
#include <map>
#include <mutex>

#include "vcl/streaming.h"

namespace vcl {

namespace {

struct NameLess {
    bool operator()(const String& a, const String& b) const { return CompareText(a, b) < 0; }
};

// Modules register from static initializers and unregister from static destructors in
// any order at exit, so the table is never destroyed.
struct FormResources {
    std::mutex lock;
    std::map<String, String, NameLess> textByClass;
};

FormResources& Resources() {
    static FormResources* resources = new FormResources;
    return *resources;
}

}  // namespace

void RegisterFormResource(std::string_view className, std::string_view text) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    resources.textByClass[String(className)] = String(text);
}

void UnregisterFormResource(std::string_view className) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    resources.textByClass.erase(String(className));
}

const String* FindFormResource(std::string_view className) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    auto it = resources.textByClass.find(String(className));
    return it == resources.textByClass.end() ? nullptr : &it->second;
}

TFormResourceRegistration::TFormResourceRegistration(std::string_view className,
                                                     std::string_view text)
    : ClassName(className) {
    RegisterFormResource(className, text);
}

TFormResourceRegistration::~TFormResourceRegistration() {
    UnregisterFormResource(ClassName);
}

}  // namespace vcl
