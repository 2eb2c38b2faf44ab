#include "fonts/font_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fonts {

namespace {

// FreeType's reads of the file as it asks for its parts. Reading rather
// than mapping also spares the other threads: unmapping a file, as closing
// a face does, stops every thread of the process while the kernel forgets
// the mapping on each core, and the workers open and close faces all the
// time.
unsigned long readFile(FT_Stream stream, unsigned long offset, unsigned char *buffer, unsigned long count)
{
    const int file = static_cast<int>(stream->descriptor.value);
    // A seek: FreeType takes anything but 0 for an error.
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    // Fewer bytes than asked (the file cut short since it was opened) is an
    // error to FreeType.
    ssize_t read = 0;
    do
        read = ::pread(file, buffer, count, static_cast<off_t>(offset));
    while (read < 0 && errno == EINTR);
    return read > 0 ? static_cast<unsigned long>(read) : 0;
}

void closeFile(FT_Stream stream)
{
    ::close(static_cast<int>(stream->descriptor.value));
    delete stream;
}

} // namespace

FT_Error openFontFile(FT_Library library, const std::string &path, int index, FT_Face *face)
{
    *face = nullptr;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return FT_Err_Cannot_Open_Resource;
    struct stat status = {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        return FT_Err_Cannot_Open_Resource;
    }
    // The face owns the stream from here on: it closes it, with the file,
    // as it is done, or as opening it fails.
    auto *stream = new FT_StreamRec{};
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->descriptor.value = file;
    stream->read = readFile;
    stream->close = closeFile;
    FT_Open_Args arguments = {};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = stream;
    return FT_Open_Face(library, &arguments, index, face);
}

} // namespace fonts
