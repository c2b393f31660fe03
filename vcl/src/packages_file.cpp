// What the loader checks of a package's file before the dynamic loader opens it: the
// dynamic loader runs a library's static constructors as it opens it, and an exception
// cannot pass through it, so a library that is no package is refused unopened.
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

#include "packages_internal.h"

namespace vcl::detail {

namespace {

constexpr std::string_view PackageInfoSymbol = "vcl_package_info";

// A file mapped into memory for reading, unmapped and closed at the end of the scope.
class TMappedFile {
public:
    TMappedFile(int fd, size_t size) : fd_(fd), size_(size) {
        if (size_ > 0) data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd_, 0);
    }
    ~TMappedFile() {
        if (Mapped()) munmap(data_, size_);
        close(fd_);
    }
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;

    bool Mapped() const { return data_ != nullptr && data_ != MAP_FAILED; }
    size_t Size() const { return size_; }
    // `count` records of type T at `offset`, or nil where they do not lie in the file.
    template <class T>
    const T* At(uint64_t offset, uint64_t count = 1) const {
        if (!Mapped() || offset > size_ || count > (size_ - offset) / sizeof(T)) return nullptr;
        if (offset % alignof(T) != 0) return nullptr;
        return reinterpret_cast<const T*>(static_cast<const char*>(data_) + offset);
    }

private:
    int fd_;
    size_t size_;
    void* data_ = nullptr;
};

// An ELF file that the dynamic loader of this process would take: this class, byte
// order and machine. Others it refuses itself without running anything of theirs.
bool IsLoadableElf(const ElfW(Ehdr) & header) {
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
           header.e_ident[EI_CLASS] == (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) &&
           header.e_ident[EI_DATA] ==
               (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB) &&
           header.e_shentsize == sizeof(ElfW(Shdr));
}

// Whether the file's dynamic symbols define the package information.
bool DefinesPackageInfo(const TMappedFile& file, const ElfW(Ehdr) & header) {
    const auto* sections = file.At<ElfW(Shdr)>(header.e_shoff, header.e_shnum);
    if (sections == nullptr) return false;
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const ElfW(Shdr)& table = sections[i];
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= header.e_shnum) continue;
        const ElfW(Shdr)& names = sections[table.sh_link];
        const auto* symbols =
            file.At<ElfW(Sym)>(table.sh_offset, table.sh_size / sizeof(ElfW(Sym)));
        const char* text = file.At<char>(names.sh_offset, names.sh_size);
        if (symbols == nullptr || text == nullptr) return false;
        for (size_t s = 0; s < table.sh_size / sizeof(ElfW(Sym)); ++s) {
            const ElfW(Sym)& symbol = symbols[s];
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name >= names.sh_size) continue;
            const char* name = text + symbol.st_name;
            const size_t room = names.sh_size - symbol.st_name;
            if (std::string_view(name, strnlen(name, room)) == PackageInfoSymbol) return true;
        }
    }
    return false;
}

}  // namespace

String PackageFileRefusal(const String& fileName) {
    // Not blocking: a named pipe would wait here for a writer.
    const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};  // the dynamic loader says why
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return fileName + " is not a regular file";
    }
    const TMappedFile file(fd, static_cast<size_t>(status.st_size));
    const auto* header = file.At<ElfW(Ehdr)>(0);
    if (header == nullptr || !IsLoadableElf(*header)) return {};
    if (!DefinesPackageInfo(file, *header))
        return fileName + " is not a package: it has no package information";
    return {};
}

}  // namespace vcl::detail
