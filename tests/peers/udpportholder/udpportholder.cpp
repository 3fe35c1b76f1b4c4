// A process that holds a UDP port the way a foreign program would: bound
// without address reuse, so that nobody else can bind it.
//
//   udpportholder PORT [--v6] [--v6only] [--reuse] [--loopback] [--ignore-term] [--name NAME] [--child]
//
// --v6 binds an IPv6 socket (on [::] it also holds the port for IPv4),
// --v6only makes it an IPv6-only socket (which leaves IPv4 alone), --reuse
// binds with address reuse (others that reuse too may bind beside it),
// --loopback binds the loopback address instead of every address,
// --ignore-term ignores SIGTERM, --name sets the process name that the
// system shows, --child first starts a child that holds nothing. It prints
// "ready PID [CHILD_PID]" once bound, then waits to be ended.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: udpportholder PORT [--v6] [--v6only] [--reuse] [--loopback] [--ignore-term] "
                     "[--name NAME] [--child]\n");
        return 2;
    }
    const int port = std::atoi(argv[1]);
    bool v6 = false;
    bool v6only = false;
    bool reuse = false;
    bool loopback = false;
    bool child = false;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--v6") {
            v6 = true;
        } else if (option == "--v6only") {
            v6 = true;
            v6only = true;
        } else if (option == "--reuse") {
            reuse = true;
        } else if (option == "--loopback") {
            loopback = true;
        } else if (option == "--ignore-term") {
            std::signal(SIGTERM, SIG_IGN);
        } else if (option == "--name" && i + 1 < argc) {
            prctl(PR_SET_NAME, argv[++i], 0, 0, 0);
        } else if (option == "--child") {
            child = true;
        } else {
            std::fprintf(stderr, "udpportholder: unknown option %s\n", option.c_str());
            return 2;
        }
    }

    pid_t childPid = 0;
    if (child) {
        childPid = fork();
        if (childPid == 0) {
            for (;;)
                pause();
        }
    }

    const int fd = socket(v6 ? AF_INET6 : AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    if (v6only)
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    if (reuse)
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    int bound = -1;
    if (v6) {
        sockaddr_in6 address {};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(uint16_t(port));
        address.sin6_addr = loopback ? in6addr_loopback : in6addr_any;
        bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    } else {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(loopback ? INADDR_LOOPBACK : INADDR_ANY);
        bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    }
    if (fd < 0 || bound != 0) {
        std::fprintf(stderr, "udpportholder: cannot bind port %d: %s\n", port, std::strerror(errno));
        return 1;
    }

    if (childPid > 0)
        std::printf("ready %d %d\n", int(getpid()), int(childPid));
    else
        std::printf("ready %d\n", int(getpid()));
    std::fflush(stdout);
    for (;;)
        pause();
}
