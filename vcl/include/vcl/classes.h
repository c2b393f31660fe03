// Classes: persistent objects, components with owners, string lists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "vcl/detail/block_list.h"
#include "vcl/publish.h"

namespace vcl {

VCL_EVENT_TYPE(TNotifyEvent, void(TObject* Sender))

class TStoredValues;

// One named constant of a map between identifiers and integers (colour names, cursor
// names).
struct TIdentMapEntry {
    int32_t Value;
    const char* Name;
};

// True, with the value, when `ident` is a name of `map` (ignoring letter case).
bool IdentToInt(const String& ident, int32_t& value, std::span<const TIdentMapEntry> map);
// True, with the name, when `value` has a name in `map`; the first entry wins.
bool IntToIdent(int32_t value, String& ident, std::span<const TIdentMapEntry> map);

// Integer types whose values have names (TColor, TCursor, TFontCharset) register their
// conversions, so that form files read and write the names.
using TIdentToInt = bool (*)(const String& ident, int32_t& value);
using TIntToIdent = bool (*)(int32_t value, String& ident);
struct TIntegerConsts {
    TIdentToInt IdentToInt;
    TIntToIdent IntToIdent;
};
// Nil when the type's values have no names.
const TIntegerConsts* FindIntegerConsts(PTypeInfo type);

// Keeps a type's conversions registered while the module that holds it is loaded.
class TIntegerConstsRegistration {
public:
    TIntegerConstsRegistration(PTypeInfo type, TIdentToInt identToInt, TIntToIdent intToIdent);
    ~TIntegerConstsRegistration();
    TIntegerConstsRegistration(const TIntegerConstsRegistration&) = delete;
    TIntegerConstsRegistration& operator=(const TIntegerConstsRegistration&) = delete;

private:
    PTypeInfo type_;
};

// An object that can copy another of a compatible class.
class TPersistent : public TObject {
    VCL_CLASS(TPersistent, TObject)
public:
    // Copies `source`; a class that cannot take it asks `source` to AssignTo this, and
    // raises EConvertError ("Cannot assign a TX to a TY") when neither can. A sub-object
    // class whose state is its published properties copies them member-wise in one line:
    //   void Assign(TPersistent* source) override { AssignPublishedProperties(*this, source); }
    virtual void Assign(TPersistent* source);
    // The class name, after the owner's name path and a dot when it has one; a
    // component's is its name.
    virtual String GetNamePath() const;

    // Values a class keeps in form files beside its published properties, as named
    // lists of integers (a grid's column widths). The writer stores what
    // StoredIntegerLists gives; the reader hands each list back to ReadIntegerList,
    // which returns false for a name the class does not keep.
    struct TIntegerList {
        String Name;
        std::vector<int64_t> Values;
    };
    virtual std::vector<TIntegerList> StoredIntegerLists() const { return {}; }
    virtual bool ReadIntegerList(const String& /*name*/, const std::vector<int64_t>& /*values*/) {
        return false;
    }

protected:
    virtual void AssignTo(TPersistent* dest);
    virtual TPersistent* GetOwner() const { return nullptr; }
    [[noreturn]] void AssignError(const TPersistent* source) const;
};

// Copies, through their setters, the published properties of `dest`'s class from
// `source` when it is of that class or derives from it: the values of every kind, a
// sub-object's properties into `dest`'s own sub-object (its Assign), a component
// reference as it is; not the events, which bind handlers rather than hold the state.
// Any other source goes to TPersistent::Assign: AssignTo, or EConvertError.
void AssignPublishedProperties(TPersistent& dest, TPersistent* source);

VCL_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning,
         csAncestor, csUpdating, csFixups, csFreeNotification, csInline, csDesignInstance)
VCL_SET(TComponentState, TComponentStateItem)
VCL_ENUM(TComponentStyleItem, csInheritable, csCheckPropAvail, csSubComponent, csTransient)
VCL_SET(TComponentStyle, TComponentStyleItem)

enum TOperation : uint8_t { opInsert, opRemove };

// A component: owned by another component, which frees it; named uniquely among its
// owner's components; told of the destruction of the components it asked about.
//
// The owner inserts a component from the TComponent constructor, so its Notification
// (opInsert) sees a component whose derived parts are not built yet: it may keep and
// compare the pointer, not ask its class.
//
// The destructor enters csDestroying, tells the components linked by FreeNotification,
// frees the owned components (the last first), leaves its owner and drops the record of
// what form texts read into it stored (see stored_values.h). C++ runs it after
// the destructors of derived classes; a derived destructor that wants its class to see
// csDestroying calls Destroying() first.
class TComponent : public TPersistent {
    VCL_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return owned_ ? static_cast<int>(owned_->Components.size()) : 0; }
    TComponent* Components(int index) const;  // raises EListError out of range
    int ComponentIndex() const;               // -1 without an owner
    void SetComponentIndex(int index);        // clamped to the owner's list
    // The owned component of that name, ignoring letter case; nil for an empty name.
    TComponent* FindComponent(std::string_view name) const;

    const String& Name() const { return name_; }
    // A valid identifier unique among the owner's components (ignoring letter case), or
    // empty; else raises EComponentError naming the text. The owner's published field
    // of the name, when there is one of a fitting class, points at the component while
    // it bears the name.
    virtual void SetName(const String& name);
    Integer Tag() const { return tag_; }
    void SetTag(Integer tag) { tag_ = tag; }

    TComponentState ComponentState() const { return state_; }
    TComponentStyle ComponentStyle() const { return style_; }
    bool Designing() const { return state_.Contains(csDesigning); }
    bool Loading() const { return state_.Contains(csLoading); }
    bool DestroyingNow() const { return state_.Contains(csDestroying); }

    // Takes `component` from its present owner; tells this component's Notification
    // (opInsert). Raises EComponentError for a duplicate name or an ownership cycle.
    void InsertComponent(TComponent* component);
    // Tells Notification (opRemove) and lets `component` go without freeing it.
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    // Links this component and `component` both ways: whichever is destroyed first,
    // the other is told (Notification with opRemove) and the link is dropped.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // The component that encloses this one in a form file, such as a control's parent;
    // none by default.
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual bool HasParent() const { return false; }
    virtual void SetParentComponent(TComponent* /*parent*/) {}

    // Marks this component, and by default the components it owns, as designing.
    void SetDesigning(bool designing, bool setChildren = true);
    // Runs once the form reader has read this component and its owner's whole tree;
    // leaves csLoading.
    virtual void Loaded();
    // Enters csDestroying for this component and the ones it owns.
    virtual void Destroying();

    String GetNamePath() const override;

    // Used by the form reader and writer: enters or leaves csLoading and csReading.
    void SetLoadingState(bool loading);

protected:
    // Told of insertions into and removals from this component, and of the destruction
    // of linked components. The default drops the link to a removed component and passes
    // the news on to the owned components that may act on it.
    //
    // An owned component whose class overrides Notification hears of every component
    // that joins or leaves its owner, so a form of many such components is quadratic to
    // build and free. A class whose override acts only on the components it links says
    // so beside it, naming itself:
    //     using NotifiedOfLinksOnly = TCustomLabel;
    // Its components are then told only of their links' destruction, and of their own
    // components. A class derived from it that overrides Notification again hears
    // everything unless it says the same of itself.
    virtual void Notification(TComponent* component, TOperation operation);
    // Raises EComponentError when `next` names another component of this owner.
    virtual void ValidateRename(TComponent* component, const String& current,
                                const String& next) const;
    // May refuse `component` as an owned one by raising; the default accepts any.
    virtual void ValidateInsert(TComponent* component);
    TPersistent* GetOwner() const override { return owner_; }
    TComponentStyle& MutableComponentStyle() { return style_; }
    TComponentState& MutableComponentState() { return state_; }

private:
    // What an owner knows of whether an owned component would do anything with its news
    // in Notification: nothing yet (it may still be under construction), or that it
    // would not (it owns nothing, and its class keeps the default or acts on its links
    // alone), or that it may.
    enum class THearing : uint8_t { Unsettled, Deaf, Hearing };
    // The owned components by name, letter case ignored, for FindComponent: an open
    // table of the names' hashes, so that a look-up touches one or two slots and the
    // component whose hash matches. Beside the slots, one byte per slot tells whether it
    // is taken and holds seven more bits of its hash: looking up a name no component has
    // reads only those bytes, which stay in the cache where the slots would not.
    class TNameIndex {
    public:
        void Add(TComponent* component);
        void Remove(const TComponent* component);
        // The component of that name, or nil; `several` tells that more than one has it.
        TComponent* Find(std::string_view name, bool& several) const;
        void Clear() { *this = {}; }

    private:
        // Left unset in a new array: a slot is read only where its tag says it is taken.
        struct TSlot {
            size_t Hash;
            TComponent* Component;
        };
        static constexpr uint8_t kFree = 0;  // as a new array of tags holds
        // Never kFree: the top bit is always set.
        static uint8_t Tag(size_t hash) { return static_cast<uint8_t>(0x80 | (hash >> 57)); }
        size_t Home(size_t hash) const { return hash & (size_ - 1); }
        size_t Next(size_t slot) const { return (slot + 1) & (size_ - 1); }
        void Grow();
        void Place(TSlot slot);

        // Every component keeps an index, mostly empty: it stays small.
        std::unique_ptr<uint8_t[]> tags_;  // one per slot: kFree, or Tag of the slot's hash
        std::unique_ptr<TSlot[]> slots_;
        uint32_t size_ = 0;  // slots: a power of two, or none
        uint32_t used_ = 0;
    };

    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void IndexName(TComponent* component);
    void UnindexName(TComponent* component);
    // True when some owned component may act on news of `subject`; settles those that
    // were unsettled, except `subject` itself, which is only asked.
    bool AnyOwnedHears(const TComponent* subject);
    bool CanHear() const;
    // A deaf component that now owns something hears from then on.
    void StartHearing();
    // Points the owner's published field of this name at this component, or clears it.
    void SetReference(bool enable);
    // Tells each linked component of this one's destruction, dropping the links.
    void TellFreeNotifies();
    void Unlink(TComponent* component);

    friend void RecordStoredValues(const TComponent* root, TStoredValues&& values);

    // What a component keeps as an owner. It is made when the component first owns
    // another, so that the many components that own nothing stay small.
    struct TOwned {
        std::vector<TComponent*> Components;
        TNameIndex Names;
        bool NamesKept = true;               // false while DestroyComponents runs
        std::vector<TComponent*> Unsettled;  // in the order of their insertion
        int Hearers = 0;                     // settled as Hearing
    };

    TComponent* owner_ = nullptr;
    std::unique_ptr<TOwned> owned_;
    std::vector<TComponent*> freeNotifies_;
    THearing hearing_ = THearing::Unsettled;
    mutable bool storedValues_ = false;  // a record of what form texts stored is kept for it
    String name_;
    Integer tag_ = 0;
    TComponentState state_;
    TComponentStyle style_ = {csInheritable};
};

using TComponentClass = TClass;

enum TDuplicates : uint8_t { dupIgnore, dupAccept, dupError };

// An ordered list of strings, each with an object reference. Indexes out of range raise
// EStringListError.
class TStrings : public TPersistent {
    VCL_CLASS(TStrings, TPersistent)
public:
    virtual int Count() const = 0;
    virtual String Get(int index) const = 0;
    virtual void Put(int index, const String& text);
    virtual TObject* GetObject(int index) const;
    virtual void PutObject(int index, TObject* object);
    virtual void Insert(int index, const String& text) = 0;
    virtual void InsertObject(int index, const String& text, TObject* object);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual int Add(const String& text);
    // The text is taken by value, so that a list keeps a text made for it without a copy.
    virtual int AddObject(String text, TObject* object);
    virtual int IndexOf(const String& text) const;   // ignoring letter case
    int IndexOfObject(const TObject* object) const;  // by identity
    // The first "name=value" string of that name (ignoring letter case); -1 when none.
    int IndexOfName(const String& name) const;
    void AddStrings(const TStrings* strings);
    void Move(int from, int to);
    virtual void Exchange(int a, int b);

    String Strings(int index) const { return Get(index); }
    TObject* Objects(int index) const { return GetObject(index); }
    String operator[](int index) const { return Get(index); }

    // Lines joined by CR LF, a line break after each; SetText splits at CR, LF or CR LF.
    virtual String Text() const;
    virtual void SetText(const String& text);
    // Comma-separated, each string quoted with " (a quote inside doubled) when it is
    // empty or holds a blank, comma or quote. SetCommaText reads strings separated by
    // commas or blanks back.
    String CommaText() const;
    void SetCommaText(const String& text);
    // The value of the first "name=value" string of that name; empty when none.
    String Values(const String& name) const;

    // Copies the strings and objects of another TStrings.
    void Assign(TPersistent* source) override;
    // The same strings in the same order, letter case counting.
    bool Equals(const TStrings* other) const;

    // Brackets a series of changes, which may nest.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

protected:
    // Raises EStringListError with `message`, in which "%d" stands for `index`.
    [[noreturn]] void Error(const String& message, int index) const;
    // Called on the first BeginUpdate (true) and the last EndUpdate (false).
    virtual void SetUpdateState(bool updating);

private:
    int updateCount_ = 0;
};

// The platform's string list: optionally sorted in the platform's case-insensitive
// order, with change events.
//
// A sorted list puts what Add and AddObject give it at its place; Duplicates says what
// becomes of a string that is there already (dupIgnore: nothing, and its index is
// returned; dupError: EStringListError). Insert, Put and Exchange raise EStringListError
// on a sorted list. Each change fires OnChanging before and OnChange after it; inside an
// update they fire once, at the first BeginUpdate and at the last EndUpdate.
class TStringList : public TStrings {
    VCL_CLASS(TStringList, TStrings)
public:
    TStringList() = default;

    int Count() const override { return static_cast<int>(items_.size()); }
    String Get(int index) const override;
    void Put(int index, const String& text) override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;
    void Insert(int index, const String& text) override;
    void InsertObject(int index, const String& text, TObject* object) override;
    void Delete(int index) override;
    void Clear() override;
    int Add(const String& text) override;
    int AddObject(String text, TObject* object) override;
    int IndexOf(const String& text) const override;
    void Exchange(int a, int b) override;

    // In a sorted list: true with the index of the first string equal to `text`, or
    // false with the index where it would go; by binary search.
    bool Find(const String& text, int& index) const;
    // Sorts an unsorted list, keeping equal strings in their order; `compare` is given
    // the list and two indexes and returns negative, zero or positive. A sorted list
    // stays as it is.
    void Sort();
    void CustomSort(const std::function<int(TStringList*, int, int)>& compare);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    virtual void Changed();
    virtual void Changing();
    void SetUpdateState(bool updating) override;
    int CompareStrings(const String& a, const String& b) const;

private:
    // The first 16 bytes of a text as the list compares them (letter case folded unless
    // the list is case-sensitive), in an order that agrees with CompareStrings where two
    // keys differ: a sorted list's search compares most texts without reading them. The
    // items hold their keys while the list is sorted; an unsorted list does not use them.
    struct SortKey {
        uint64_t high = 0;
        uint64_t low = 0;
        auto operator<=>(const SortKey&) const = default;
    };
    struct Item {
        String text;
        TObject* object = nullptr;
        SortKey key;
    };
    SortKey KeyOf(const String& text) const;
    void UpdateKeys();
    void CheckIndex(int index, bool allowEnd) const;
    void CheckUnsorted() const;
    void InsertItem(int index, String text, TObject* object);
    void Reorder(const std::function<int(TStringList*, int, int)>& compare);
    static int CompareItemTexts(TStringList* list, int a, int b);

    // In blocks, so that a sorted list of many strings fills in n log n.
    detail::BlockList<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = dupIgnore;
};

}  // namespace vcl
