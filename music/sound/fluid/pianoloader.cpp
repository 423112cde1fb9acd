// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/fluid/pianoloader.h"

#include "music/sound/fluid/soundfontview.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Lets FluidSynth's default soundfont loader read a file through a SoundfontView, by way of five C
// callbacks. Opening creates one OpenFile, the opaque handle that reads, seeks and tells share
// until closing deletes it. Sizes and positions are the view's, not the descriptor's.
class FileSource : public ByteSource
{
public:
    FileSource(int fd, std::int64_t size) : m_fd(fd), m_size(size) {}
    ~FileSource() override { ::close(m_fd); }
    FileSource(const FileSource &) = delete;
    FileSource &operator=(const FileSource &) = delete;

    std::int64_t size() const override { return m_size; }

    // All or nothing: pread may return fewer bytes than asked, hence the loop, and the file ending
    // early is a failure.
    bool read(std::int64_t offset, void *to, std::int64_t count) const override
    {
        auto *out = static_cast<char *>(to);
        while (count > 0) {
            const ssize_t n = ::pread(m_fd, out, static_cast<size_t>(count), offset);
            if (n <= 0)
                return false;
            out += n;
            offset += n;
            count -= n;
        }
        return true;
    }

private:
    int m_fd;
    std::int64_t m_size;
};

/// What the synthesizer holds while it reads a file.
struct OpenFile
{
    OpenFile(int fd, std::int64_t size) : source(fd, size), view(source) {}

    // Declared before view, which is constructed from it, since members are built in this order.
    FileSource source;
    SoundfontView view;
    std::int64_t position = 0;
};

void *openFile(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return new OpenFile(fd, status.st_size);
}

int readFile(void *to, fluid_long_long_t count, void *handle)
{
    auto *file = static_cast<OpenFile *>(handle);
    // Subtracting keeps a huge count from overflowing. At position 90 of 100, a count of 11 fails
    // and the position stays.
    if (count < 0 || count > file->view.size() - file->position ||
        !file->view.read(file->position, to, count))
        return FLUID_FAILED;
    file->position += count;
    return FLUID_OK;
}

int seekFile(void *handle, fluid_long_long_t offset, int origin)
{
    auto *file = static_cast<OpenFile *>(handle);
    std::int64_t base = 0;
    if (origin == SEEK_CUR)
        base = file->position;
    else if (origin == SEEK_END)
        base = file->view.size();
    else if (origin != SEEK_SET)
        return FLUID_FAILED;
    // The target must lie from 0 to the size, end included: from SEEK_END in 100 bytes, offsets
    // -100 to 0 pass.
    if (offset < -base || offset > file->view.size() - base)
        return FLUID_FAILED;
    file->position = base + offset;
    return FLUID_OK;
}

fluid_long_long_t tellFile(void *handle)
{
    return static_cast<OpenFile *>(handle)->position;
}

int closeFile(void *handle)
{
    // This also closes the descriptor, through FileSource's destructor.
    delete static_cast<OpenFile *>(handle);
    return FLUID_OK;
}

} // namespace

void addPianoOnlyLoader(fluid_settings_t *settings, fluid_synth_t *synth)
{
    fluid_sfloader_t *loader = new_fluid_defsfloader(settings);
    if (!loader)
        return;
    // Only the file access is replaced; the parsing stays FluidSynth's.
    fluid_sfloader_set_callbacks(loader, openFile, readFile, seekFile, tellFile, closeFile);
    fluid_synth_add_sfloader(synth, loader);
}
