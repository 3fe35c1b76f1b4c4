// Runs a fuzz target without libFuzzer, for builds that have none: every seed
// file first, then a bounded number of random mutations of the seeds (bit
// flips, byte changes, insertions, deletions, cuts and splices), from a fixed
// random seed so that a failure replays. An input that fails is written to
// the current folder, as crash-input, when the target or a sanitizer aborts.
//
//   fuzzdriver [--runs N] [--seed S] [--max-len BYTES] SEED_FILE_OR_FOLDER...

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// Each fuzz target defines this same function, so a driver binary is linked with one target at a
// time.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// Stream buffer iterators keep whitespace and take the bytes as they are. An empty file reads
// successfully and becomes an empty input; false means that the file did not open or the read went
// bad.
bool readFile(const std::filesystem::path &path, Bytes *bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The input being run, written out by the abort handler with nothing but
// async-signal-safe calls.
const Bytes *g_current = nullptr;

extern "C" void writeCurrentInput(int signal)
{
    if (g_current) {
        const int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            const ssize_t written = ::write(fd, g_current->data(), g_current->size());
            (void)written;
            ::close(fd);
        }
    }
    // The default action is restored before the signal is raised again, so the process ends by
    // that signal; with the handler still in place, the raise would only lead back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The pointer is set only for the length of the call, so the input must outlive it. The temporary
// that main passes does, as it lasts until run returns.
void run(const Bytes &input)
{
    g_current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    g_current = nullptr;
}

// One generator serves every draw, so a given build replays the same inputs from the same seed,
// seed files and options. Adding or moving a draw changes the inputs that follow it.
class Mutator
{
public:
    explicit Mutator(uint32_t seed)
        : m_random(seed)
    {
    }

    // Gives 0 to n - 1, or 0 without a draw when n is 0, so a position can be picked in an empty
    // input.
    size_t below(size_t n) { return n ? size_t(m_random() % n) : 0; }

    Bytes mutate(Bytes bytes, const std::vector<Bytes> &pool, size_t maxLength)
    {
        // Values on the edges of lengths, tags, start and escape bytes.
        static const uint8_t interesting[] = {0x00, 0x01, 0x02, 0x7F, 0x80, 0x81, 0x82, 0x84,
                                              0x88, 0x5A, 0xAA, 0xC8, 0xFF, '"',  '{',  '}'};
        for (size_t step = 1 + below(8); step > 0; --step) {
            // In an empty input this is 0, a valid place to insert but not to index, hence the
            // tests for empty in the cases that touch bytes[at].
            const size_t at = below(bytes.size());
            switch (below(8)) {
            case 0:
                if (!bytes.empty())
                    bytes[at] ^= uint8_t(1u << below(8));
                break;
            case 1:
                if (!bytes.empty())
                    bytes[at] = interesting[below(sizeof interesting)];
                break;
            case 2:
                if (!bytes.empty())
                    bytes[at] = uint8_t(below(256));
                break;
            case 3:
                bytes.insert(bytes.begin() + std::ptrdiff_t(at), 1 + below(8), uint8_t(below(256)));
                break;
            case 4:
                // The end is clipped to the input: with 10 bytes, at = 7 and a draw of 9, the end
                // would be 17 and becomes 10, so three bytes go.
                if (!bytes.empty())
                    bytes.erase(bytes.begin() + std::ptrdiff_t(at),
                                bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), at + 1 + below(16))));
                break;
            case 5: {
                if (bytes.empty())
                    break;
                const size_t from = below(bytes.size());
                const size_t count = std::min(bytes.size() - from, 1 + below(32));
                // The piece is copied out first because a vector's insert may not take a range of
                // the vector itself.
                const Bytes copy(bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(from + count));
                bytes.insert(bytes.begin() + std::ptrdiff_t(at), copy.begin(), copy.end());
                break;
            }
            case 6:
                bytes.resize(below(bytes.size() + 1));
                break;
            default: {
                // The pool must hold at least one entry here; main makes sure of it before it
                // builds a mutator.
                const Bytes &other = pool[below(pool.size())];
                bytes.resize(at);
                const size_t from = below(other.size());
                bytes.insert(bytes.end(), other.begin() + std::ptrdiff_t(from), other.end());
                break;
            }
            }
        }
        // The limit is applied once, after the last step, so insertions may pass it in between.
        if (bytes.size() > maxLength)
            bytes.resize(maxLength);
        return bytes;
    }

private:
    std::mt19937 m_random;
};

} // namespace

int main(int argc, char **argv)
{
    long runs = 10000;
    uint32_t seed = 20240611;
    size_t maxLength = 1 << 16;
    std::vector<Bytes> pool;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--max-len") == 0 && i + 1 < argc) {
            maxLength = size_t(std::strtoul(argv[++i], nullptr, 10));
        } else {
            const std::filesystem::path path(argv[i]);
            std::vector<std::filesystem::path> files;
            if (std::filesystem::is_directory(path)) {
                for (const auto &entry : std::filesystem::directory_iterator(path)) {
                    if (entry.is_regular_file())
                        files.push_back(entry.path());
                }
                // A directory iterator gives no fixed order. Sorting keeps the pool's indexes
                // stable, and the random choices depend on them.
                std::sort(files.begin(), files.end());
            } else {
                files.push_back(path);
            }
            for (const auto &file : files) {
                Bytes bytes;
                if (!readFile(file, &bytes)) {
                    std::fprintf(stderr, "fuzzdriver: cannot read %s\n", file.c_str());
                    return 2;
                }
                pool.push_back(std::move(bytes));
            }
        }
    }
    if (pool.empty()) {
        std::fprintf(stderr, "usage: fuzzdriver [--runs N] [--seed S] [--max-len BYTES] SEED_FILE_OR_FOLDER...\n");
        return 2;
    }

    std::signal(SIGABRT, writeCurrentInput);
    std::signal(SIGSEGV, writeCurrentInput);
    // The seeds run unchanged, and the length limit is not applied to them.
    for (const Bytes &input : pool)
        run(input);
    Mutator mutator(seed);
    for (long i = 0; i < runs; ++i)
        run(mutator.mutate(pool[mutator.below(pool.size())], pool, maxLength));
    std::printf("fuzzdriver: %zu seeds and %ld mutated inputs, no failure\n", pool.size(), runs);
    return 0;
}
