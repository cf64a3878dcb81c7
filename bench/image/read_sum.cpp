// The floor to measure the HEX check against: reads a file in 64 KiB chunks and adds up its
// bytes, nothing else.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_sum FILE\n");
        return 2;
    }
    const int fd = open(argv[1], O_RDONLY);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    static unsigned char buffer[1 << 16];
    std::uint64_t sum = 0;
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) sum += buffer[i];
    }
    close(fd);
    std::printf("%llu\n", static_cast<unsigned long long>(sum));
    return 0;
}
