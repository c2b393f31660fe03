// Class references: class operations, the class registry, checked casts, published
// methods and published fields.
#include <gtest/gtest.h>

#include "vcl/publish.h"

namespace vcl::typinfo_class_test {

// Builds a small class tree, TObject to TZooAnimal to TZooDog to TZooPuppy with TZooCat as a
// sibling branch, publishes it under the unit name Zoo, and checks what the class references
// report about it. The tests reach a class through StaticClass, through an object or by name in
// the registry, and expect the same answer on each route. The registry outlives a single test, so
// a test that takes TZooDog out has to put it back for the others that look it up.
class TZooAnimal : public TObject {
    VCL_CLASS(TZooAnimal, TObject)
public:
    void Eat(TObject*) { ++Meals; }
    int Meals = 0;
};

// Declared early because TZooDog holds a pointer to it; the full class is defined before the
// published blocks that use it.
class TZooCat;

class TZooDog : public TZooAnimal {
    VCL_CLASS(TZooDog, TZooAnimal)
public:
    void Bark(TObject*) { ++Barks; }
    void Growl(TObject*) {}  // not published
    int Barks = 0;
    TZooCat* Rival = nullptr;
    // Left out of the published block, so FieldAddress("Friend") gives nil although the member is
    // public.
    TZooAnimal* Friend = nullptr;
};

class TZooCat : public TZooAnimal {
    VCL_CLASS(TZooCat, TZooAnimal)
public:
    void Meow(TObject*) {}
};

// The second argument is what UnitName returns and what a refused registration quotes as the
// class's unit.
VCL_PUBLISHED(TZooAnimal, "Zoo") {
    method("Eat", &TZooAnimal::Eat);
}

VCL_PUBLISHED(TZooDog, "Zoo") {
    method("Bark", &TZooDog::Bark);
    field("Rival", &TZooDog::Rival);
}

VCL_PUBLISHED(TZooCat, "Zoo") {
    method("Meow", &TZooCat::Meow);
}

class TZooPuppy : public TZooDog {
    VCL_CLASS(TZooPuppy, TZooDog)
};

// An empty block publishes the class with no entries of its own, so Bark, Eat and Rival can only
// be found through its ancestors.
VCL_PUBLISHED(TZooPuppy, "Zoo") {}

VCL_EVENT_TYPE(TAnimalEvent, void(TObject* Sender))

TEST(ClassOperations, NameParentSizeAndTypeInformation) {
    TClass dog = TZooDog::StaticClass();
    EXPECT_EQ(dog->ClassName(), "TZooDog");
    EXPECT_EQ(dog->ClassParent(), TZooAnimal::StaticClass());
    EXPECT_EQ(dog->ClassParent()->ClassParent(), TObject::StaticClass());
    // The root has a nil parent, which is where a walk up ClassParent ends.
    EXPECT_EQ(TObject::StaticClass()->ClassParent(), nullptr);
    EXPECT_EQ(dog->InstanceSize(), sizeof(TZooDog));
    EXPECT_EQ(TObject::StaticClass()->InstanceSize(), sizeof(TObject));
    EXPECT_EQ(dog->ClassInfo()->Name.str(), "TZooDog");
    EXPECT_EQ(dog->UnitName(), "Zoo");
}

// What an object says of itself is its most derived class, seen through any pointer.
TEST(ClassOperations, AnObjectKnowsItsOwnClass) {
    TZooDog dog;
    TObject* object = &dog;
    EXPECT_EQ(object->ClassType(), TZooDog::StaticClass());
    EXPECT_EQ(object->ClassName(), "TZooDog");
    EXPECT_EQ(object->ClassParent(), TZooAnimal::StaticClass());
    EXPECT_EQ(object->InstanceSize(), sizeof(TZooDog));
    EXPECT_EQ(object->ClassInfo(), TZooDog::StaticClass()->ClassInfo());
}

TEST(ClassOperations, InheritsFrom) {
    struct Case {
        TClass cls;
        TClass ancestor;
        bool inherits;
    };
    // A class counts as its own ancestor, and the relation runs one way: the dog inherits from the
    // animal, not the reverse. Siblings with a common parent do not inherit from each other, and a
    // nil ancestor gives false.
    const Case cases[] = {
        {TZooDog::StaticClass(), TZooDog::StaticClass(), true},
        {TZooDog::StaticClass(), TZooAnimal::StaticClass(), true},
        {TZooDog::StaticClass(), TObject::StaticClass(), true},
        {TZooDog::StaticClass(), TZooCat::StaticClass(), false},
        {TZooAnimal::StaticClass(), TZooDog::StaticClass(), false},
        {TZooDog::StaticClass(), nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls->ClassName());
        EXPECT_EQ(c.cls->InheritsFrom(c.ancestor), c.inherits);
    }
}

TEST(CheckedCast, ToTheClassOrAnAncestor) {
    TZooDog dog;
    TObject* object = &dog;
    EXPECT_EQ(As<TZooDog>(object), &dog);
    EXPECT_EQ(As<TZooAnimal>(object), &dog);
    EXPECT_EQ(As<TZooDog>(static_cast<const TObject*>(object)), &dog);
    EXPECT_TRUE(Is<TZooAnimal>(object));
    EXPECT_FALSE(Is<TZooCat>(object));
}

TEST(CheckedCast, ToAnotherClassRaisesNamingBoth) {
    TZooDog dog;
    TObject* object = &dog;
    try {
        As<TZooCat>(object);
        // FAIL also returns from the test, so the check on the plain animal below runs only if the
        // cast raised.
        FAIL() << "no EInvalidCast";
    } catch (const EInvalidCast& error) {
        EXPECT_NE(error.Message.find("TZooDog"), String::npos) << error.Message;
        EXPECT_NE(error.Message.find("TZooCat"), String::npos) << error.Message;
    }
    TZooAnimal animal;
    // The object really is a TZooAnimal, so its run-time class decides and a cast down to a
    // descendant is refused.
    EXPECT_THROW(As<TZooDog>(static_cast<TObject*>(&animal)), EInvalidCast);
}

TEST(CheckedCast, NilStaysNil) {
    // A nil pointer passes the cast without raising, while Is answers false for it; a cast that
    // returns is therefore no proof that there is an object.
    EXPECT_EQ(As<TZooDog>(static_cast<TObject*>(nullptr)), nullptr);
    EXPECT_FALSE(Is<TZooDog>(nullptr));
}

TEST(ClassRegistry, PublishedClassesAreFoundByNameIgnoringCase) {
    EXPECT_EQ(GetClass("TZooDog"), TZooDog::StaticClass());
    EXPECT_EQ(GetClass("tzoodog"), TZooDog::StaticClass());
    EXPECT_EQ(FindClass("TZOOCAT"), TZooCat::StaticClass());
    // Fetched once so that both iterators handed to std::find belong to the same list.
    const auto classes = RegisteredClasses();
    EXPECT_NE(std::find(classes.begin(), classes.end(), TZooAnimal::StaticClass()), classes.end());
}

TEST(ClassRegistry, UnknownNames) {
    EXPECT_EQ(GetClass("TUnicorn"), nullptr);
    EXPECT_EQ(GetClass(""), nullptr);
    EXPECT_THROW(FindClass("TUnicorn"), EClassNotFound);
    // The line above already requires the exception, so this block only inspects its message and
    // needs no failure branch.
    try {
        FindClass("TUnicorn");
    } catch (const EClassNotFound& error) {
        EXPECT_NE(error.Message.find("TUnicorn"), String::npos) << error.Message;
    }
}

TEST(ClassRegistry, UnregisterAndRegisterAgain) {
    TClass dog = TZooDog::StaticClass();
    UnRegisterClass(dog);
    EXPECT_EQ(GetClass("TZooDog"), nullptr);
    // Removing a class that is already gone does nothing.
    UnRegisterClass(dog);
    // Registrations are not counted: the class is given twice here, yet the single UnRegisterClass
    // below removes it.
    RegisterClasses({dog, dog});
    EXPECT_EQ(GetClass("TZooDog"), dog);
    UnRegisterClass(dog);
    EXPECT_EQ(GetClass("TZooDog"), nullptr);
    // Puts TZooDog back for the other tests; the two nil calls that follow must leave it in place.
    RegisterClass(dog);
    RegisterClass(nullptr);
    UnRegisterClass(nullptr);
    EXPECT_EQ(FindClass("TZooDog"), dog);
}

// A name stands for one class in a program: another class under a registered name is
// refused, naming both classes, their units and, where known, their modules' files.
// (tests/registry holds a program whose own two classes of one name stop it as it
// starts.)
TEST(ClassRegistry, AnotherClassUnderARegisteredNameIsRefusedNamingBothPlaces) {
    TClass dog = TZooDog::StaticClass();
    // A second class with the name TZooDog but another unit and parent. The test owns it and frees
    // it on return, so the registry must not be left holding a pointer to it.
    const std::unique_ptr<TMetaClass> impostor = detail::NewMetaClass(
        "TZooDog", "Farm", TObject::StaticClass(), sizeof(TObject), nullptr, typeid(TObject), {});
    detail::FinishMetaClass(*impostor);
    try {
        RegisterClass(impostor.get());
        // ADD_FAILURE records the failure and carries on, so the UnRegisterClass call further down
        // still runs before the impostor is freed.
        ADD_FAILURE() << "registered";
    } catch (const EComponentError& error) {
        // rfind from position 0 can match only at the start, so this tests for a prefix. The path
        // after "(in " depends on the build, which is why only its end is checked separately.
        EXPECT_EQ(error.Message.rfind("Cannot register class TZooDog of unit Farm: class TZooDog "
                                      "of unit Zoo (in ",
                                      0),
                  0u)
            << error.Message;
        EXPECT_NE(error.Message.find("vcl_tests) is registered under that name"), String::npos)
            << error.Message;
    }
    EXPECT_EQ(GetClass("TZooDog"), dog);
    RegisterClass(dog);
    EXPECT_EQ(GetClass("TZooDog"), dog) << "the same class registered again changes nothing";
    // Removal goes by the class itself, not by its name, which both classes share.
    UnRegisterClass(impostor.get());
    EXPECT_EQ(GetClass("TZooDog"), dog) << "an impostor that was refused takes nothing away";
}

TEST(PublishedMethods, AddressByNameOwnAndInheritedIgnoringCase) {
    TZooDog dog;
    EXPECT_NE(dog.MethodAddress("Bark"), nullptr);
    EXPECT_EQ(dog.MethodAddress("bark"), dog.MethodAddress("Bark"));
    EXPECT_EQ(dog.MethodAddress("Eat"), TZooAnimal::StaticClass()->MethodAddress("Eat"));
    EXPECT_EQ(dog.MethodAddress("Growl"), nullptr);
    EXPECT_EQ(dog.MethodAddress("Meow"), nullptr);
    EXPECT_EQ(TZooAnimal::StaticClass()->MethodAddress("Bark"), nullptr);
    // Eat and Bark have the same signature but need distinct entries, or MethodName could not tell
    // them apart.
    EXPECT_NE(dog.MethodAddress("Eat"), dog.MethodAddress("Bark"));
}

// MethodName finds names among the published methods of the class and its ancestors
// only: a handler of another class, a descendant's or an unpublished method has none.
TEST(PublishedMethods, NameOfOwnInheritedAndForeignMethods) {
    TZooDog dog;
    TZooCat cat;
    struct Case {
        TClass cls;
        const void* code;
        const char* name;
    };
    // Eat fetched through the dog is also named for TZooCat, because the entry belongs to their
    // common ancestor. Bark has no name for TZooAnimal, since the search goes up and not down. An
    // address that is no method, or nil, gives an empty name.
    const Case cases[] = {
        {TZooDog::StaticClass(), dog.MethodAddress("Bark"), "Bark"},
        {TZooDog::StaticClass(), dog.MethodAddress("Eat"), "Eat"},
        {TZooDog::StaticClass(), cat.MethodAddress("Meow"), ""},
        {TZooAnimal::StaticClass(), dog.MethodAddress("Bark"), ""},
        {TZooCat::StaticClass(), dog.MethodAddress("Eat"), "Eat"},
        {TZooPuppy::StaticClass(), dog.MethodAddress("Bark"), "Bark"},
        {TZooPuppy::StaticClass(), dog.MethodAddress("Eat"), "Eat"},
        {TZooDog::StaticClass(), TAnimalEvent(&dog, &TZooDog::Growl).Method().Code, ""},
        {TZooDog::StaticClass(), &dog, ""},
        {TZooDog::StaticClass(), nullptr, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cls->MethodName(c.code), c.name);
}

// A closure bound in code to a published method carries that method's one entry, so
// its handler has a name, whichever object of the class it is bound to.
TEST(PublishedMethods, ClosuresOfPublishedMethodsShareTheirEntry) {
    TZooDog rex;
    TZooDog fido;
    TAnimalEvent bark(&rex, &TZooDog::Bark);
    TAnimalEvent eat(&fido, &TZooAnimal::Eat);
    EXPECT_EQ(bark.Method().Code, fido.MethodAddress("Bark"));
    EXPECT_EQ(eat.Method().Code, rex.MethodAddress("Eat"));
    EXPECT_EQ(rex.MethodName(bark.Method().Code), "Bark");
    // Even an unpublished method has one code address for every object; it merely has no name.
    EXPECT_EQ(TAnimalEvent(&rex, &TZooDog::Growl).Method().Code,
              TAnimalEvent(&fido, &TZooDog::Growl).Method().Code);
    // Each call must reach the object its closure was bound to: Bark counts on rex and the
    // inherited Eat on fido. The handlers ignore the sender, so nil will do.
    bark(nullptr);
    eat(nullptr);
    EXPECT_EQ(rex.Barks, 1);
    EXPECT_EQ(fido.Meals, 1);
}

TEST(PublishedMethods, EntriesAreKnownAsMethods) {
    TZooDog dog;
    int notAMethod = 0;
    EXPECT_TRUE(IsMethodEntry(dog.MethodAddress("Bark")));
    EXPECT_FALSE(IsMethodEntry(&notAMethod));
    EXPECT_FALSE(IsMethodEntry(nullptr));
}

TEST(PublishedFields, AddressOfAPublishedField) {
    TZooDog dog;
    // The result is the address of the field inside this object, not its value: Rival is still nil
    // here, yet the address is not.
    EXPECT_EQ(dog.FieldAddress("Rival"), &dog.Rival);
    EXPECT_EQ(dog.FieldAddress("rival"), &dog.Rival);
    EXPECT_EQ(dog.FieldAddress("Friend"), nullptr);
    EXPECT_EQ(dog.FieldAddress(""), nullptr);
    TZooCat cat;
    EXPECT_EQ(cat.FieldAddress("Rival"), nullptr);
    TZooPuppy puppy;
    // The entry comes from TZooDog, but the address must lie within the puppy it was asked of.
    EXPECT_EQ(puppy.FieldAddress("Rival"), &puppy.Rival);
}

TEST(PublishedFields, TheFormReaderFillsThemByName) {
    TZooDog dog;
    TZooCat cat;
    const TFieldEntry* rival = TZooDog::StaticClass()->FindField("Rival");
    // Stops the test here, as the lines below dereference the entry.
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(rival->FieldClass(), TZooCat::StaticClass());
    // Assign is handed its own entry, then the object that holds the field, then the value to
    // store, so dog.Rival ends up pointing at cat.
    rival->Assign(*rival, &dog, &cat);
    EXPECT_EQ(dog.Rival, &cat);
    EXPECT_EQ(TZooAnimal::StaticClass()->FindField("Rival"), nullptr);
}

}  // namespace vcl::typinfo_class_test
