// Form resources: the form texts that classes carry, by class name.
#include <map>
#include <mutex>

#include "vcl/streaming.h"

namespace vcl {

namespace {

// Keeps a process-wide table from class name to a form's text, file name and source folder,
// compared without regard to case. A registration object fills an entry in its constructor and
// removes it by name in its destructor. Lookups return either a pointer to the stored text or a
// copy of one field. The functions here that touch the table hold its lock while they do.
struct NameLess {
    bool operator()(const String& a, const String& b) const { return CompareText(a, b) < 0; }
};

// Modules register from static initializers and unregister from static destructors in
// any order at exit, so the table is never destroyed.
struct FormResource {
    String Text;
    String FileName;
    String SourceFolder;
};

struct FormResources {
    std::mutex lock;
    std::map<String, FormResource, NameLess> byClass;
};

// The table is made on the first call, so a static initializer may register before this file's own
// statics would have run.
FormResources& Resources() {
    static FormResources* resources = new FormResources;
    return *resources;
}

}  // namespace

void RegisterFormResource(std::string_view className, std::string_view text,
                          std::string_view fileName, std::string_view sourceFolder) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    // A second registration under the same name replaces all three strings in place.
    resources.byClass[String(className)] = {String(text), String(fileName), String(sourceFolder)};
}

void UnregisterFormResource(std::string_view className) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    resources.byClass.erase(String(className));
}

// The lock ends with the call, but map entries do not move, so the pointer holds until the class
// is unregistered. Registering the class again changes the String it points to.
const String* FindFormResource(std::string_view className) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    auto it = resources.byClass.find(String(className));
    return it == resources.byClass.end() ? nullptr : &it->second.Text;
}

namespace {

// Copies the field while the lock is held. An unknown class gives the same empty String as a field
// registered empty.
String ResourceField(std::string_view className, String FormResource::*field) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    auto it = resources.byClass.find(String(className));
    return it == resources.byClass.end() ? String() : it->second.*field;
}

}  // namespace

String FormResourceFileName(std::string_view className) {
    return ResourceField(className, &FormResource::FileName);
}

String FormResourceSourceFolder(std::string_view className) {
    return ResourceField(className, &FormResource::SourceFolder);
}

TFormResourceRegistration::TFormResourceRegistration(std::string_view className,
                                                     std::string_view text,
                                                     std::string_view fileName,
                                                     std::string_view sourceFolder)
    : ClassName(className) {
    RegisterFormResource(className, text, fileName, sourceFolder);
}

TFormResourceRegistration::~TFormResourceRegistration() {
    UnregisterFormResource(ClassName);
}

}  // namespace vcl
