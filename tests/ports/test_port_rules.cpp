// The port the link tests are handed: what a named port may be, where a
// free one is looked for, that the helper the test command runs keeps to
// both, and that links in a test binary use the port named.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "play/DataBuffer.h"
#include "ports/PortRules.h"

namespace {

const char* const EPHEMERAL_RANGE = "/proc/sys/net/ipv4/ip_local_port_range";

// Everything a child program wrote to its standard output; *status its wait status.
std::string Output(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        *status = -1;
        return out;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    *status = pclose(pipe);
    return out;
}

// ---- A named port ----

struct NamedCase {
    const char* text;
    int port; // 0: refused
};

void PrintTo(const NamedCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class NamedPortTest : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedPortTest, OnlyDigitsFromOneTo65535) {
    const NamedCase& c = GetParam();
    const int untouched = -7;
    int port = untouched;
    EXPECT_EQ(c.port != 0, PortRules::Parse(c.text, &port));
    EXPECT_EQ(c.port != 0 ? c.port : untouched, port);
}

INSTANTIATE_TEST_SUITE_P(Texts, NamedPortTest,
                         testing::Values(NamedCase{"1", 1}, NamedCase{"2001", 2001}, NamedCase{"65535", 65535},
                                         NamedCase{"001024", 1024}, // what the tests would take it for
                                         NamedCase{"0", 0}, NamedCase{"000", 0}, NamedCase{"65536", 0},
                                         NamedCase{"99999999999999999999", 0}, // past any integer
                                         NamedCase{"", 0}, NamedCase{"-1", 0}, NamedCase{"+80", 0},
                                         NamedCase{" 80", 0}, NamedCase{"80 ", 0}, NamedCase{"80x", 0},
                                         NamedCase{"x80", 0}));

// ---- Where a free one is looked for ----

struct RangeCase {
    const char* what;
    int ephemeralLow; // first port of the kernel's range for outgoing connections; 0 unknown
    int first, last;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.what; }

class CandidateRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(CandidateRangeTest, BelowTheKernelsRangeOrEverywhere) {
    const RangeCase& c = GetParam();
    int first = 0, last = 0;
    PortRules::Candidates(c.ephemeralLow, &first, &last);
    EXPECT_EQ(c.first, first);
    EXPECT_EQ(c.last, last);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, CandidateRangeTest,
    testing::Values(RangeCase{"Linux's usual range", 32768, 20000, 32767},
                    RangeCase{"room for one port", 20001, 20000, 20000},
                    RangeCase{"starting at the first candidate", 20000, 1024, 65535},
                    RangeCase{"starting low", 1024, 1024, 65535},
                    RangeCase{"unknown", 0, 1024, 65535}));

bool AnyPort(int) { return true; }
bool OnlyTheGamesPort(int port) { return port == PortRules::GAME_PORT; }
bool From32768(int port) { return port >= 32768; }
bool Only20005(int port) { return port == 20005; }

TEST(PickPortTest, NeverTheGamesPortNorOnePastTheRange) {
    // The wide range holds the game's port; a search that starts on it takes the next.
    int first = 0, last = 0;
    PortRules::Candidates(0, &first, &last);
    unsigned onTheGamesPort = (unsigned)(PortRules::GAME_PORT - first);
    EXPECT_EQ(PortRules::GAME_PORT + 1, PortRules::Pick(first, last, onTheGamesPort, AnyPort));
    EXPECT_EQ(0, PortRules::Pick(first, last, onTheGamesPort, OnlyTheGamesPort));

    // Only ports inside the kernel's range are free: nothing below it is handed out.
    PortRules::Candidates(32768, &first, &last);
    EXPECT_EQ(0, PortRules::Pick(first, last, 0, From32768));

    // A search that starts past the free port wraps round to it, whatever the start.
    for (unsigned start : {0u, 6u, 12767u, 4294967295u})
        EXPECT_EQ(20005, PortRules::Pick(first, last, start, Only20005)) << start;
}

// ---- The kernel's range ----

struct EphemeralCase {
    const char* what;
    const char* text; // the file's text; nullptr: no file
    int low;
};

void PrintTo(const EphemeralCase& c, std::ostream* out) { *out << c.what; }

class EphemeralLowTest : public testing::TestWithParam<EphemeralCase> {};

TEST_P(EphemeralLowTest, ReadsTheFirstPortOrNothing) {
    const EphemeralCase& c = GetParam();
    char path[] = "/tmp/trundlets_port_range_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    if (c.text) {
        FILE* f = fopen(path, "w");
        ASSERT_NE(nullptr, f);
        fputs(c.text, f);
        fclose(f);
    } else {
        unlink(path);
    }
    EXPECT_EQ(c.low, PortRules::EphemeralLow(path));
    unlink(path);
}

INSTANTIATE_TEST_SUITE_P(Files, EphemeralLowTest,
                         testing::Values(EphemeralCase{"as Linux writes it", "32768\t60999\n", 32768},
                                         EphemeralCase{"one number", "32768\n", 0},
                                         EphemeralCase{"words", "low high\n", 0},
                                         EphemeralCase{"empty", "", 0},
                                         EphemeralCase{"no file", nullptr, 0}));

// ---- The helper the test command runs ----

struct HelperCase {
    const char* what;
    const char* named; // TRUNDLETS_TEST_PORT as the developer set it; "" unset
    const char* out;   // its standard output; nullptr: any free port
    int status;
};

void PrintTo(const HelperCase& c, std::ostream* out) { *out << c.what; }

class FreePortHelperTest : public testing::TestWithParam<HelperCase> {};

TEST_P(FreePortHelperTest, PrintsThePortTheTestsUse) {
    const HelperCase& c = GetParam();
    std::string command =
        std::string("TRUNDLETS_TEST_PORT='") + c.named + "' " + TRUNDLETS_FREE_PORT_PROGRAM + " 2>/dev/null";
    int status = 0;
    std::string out = Output(command, &status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(c.status, WEXITSTATUS(status));
    if (c.out) {
        EXPECT_EQ(c.out, out);
        return;
    }
    int port = 0;
    ASSERT_FALSE(out.empty());
    out.pop_back(); // its newline
    ASSERT_TRUE(PortRules::Parse(out.c_str(), &port)) << out;
    EXPECT_NE(PortRules::GAME_PORT, port);
    int first = 0, last = 0;
    PortRules::Candidates(PortRules::EphemeralLow(EPHEMERAL_RANGE), &first, &last);
    EXPECT_GE(port, first);
    EXPECT_LE(port, last);
}

INSTANTIATE_TEST_SUITE_P(Settings, FreePortHelperTest,
                         testing::Values(HelperCase{"none", "", nullptr, 0},
                                         HelperCase{"a port", "24117", "24117\n", 0},
                                         HelperCase{"with leading zeros", "001024", "1024\n", 0},
                                         HelperCase{"zero", "0", "", 1},
                                         HelperCase{"past the last port", "65536", "", 1},
                                         HelperCase{"a word", "port", "", 1}));

// ---- The port a test binary's links use ----

// Free for the probe's host to listen on (on every address, as the game's
// host does), and not the port this run's other link tests use, which a
// parallel run has them listening on at any moment.
bool FreeAndNotThisRunsPort(int port) {
    if (port == DataBuffer::port) return false;
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons((uint16_t)port);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    bool free = bind(fd, (sockaddr*)&a, sizeof a) == 0 && listen(fd, 1) == 0;
    close(fd);
    return free;
}

// A test binary whose setting went astray would still pass on the game's
// own port while the test command announced another.
TEST(NamedPortLinkTest, HostListensAndGuestDialsOnTheNamedPort) {
    int first = 0, last = 0;
    PortRules::Candidates(PortRules::EphemeralLow(EPHEMERAL_RANGE), &first, &last);
    int named = PortRules::Pick(first, last, (unsigned)getpid(), FreeAndNotThisRunsPort);
    ASSERT_NE(0, named) << "no free port from " << first << " to " << last;
    ASSERT_NE(PortRules::GAME_PORT, named) << "the game's own port proves nothing";
    int status = 0;
    std::string out = Output("TRUNDLETS_TEST_PORT=" + std::to_string(named) + " " +
                                 TRUNDLETS_LINK_PORT_PROBE_PROGRAM + " 2>&1",
                             &status);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(0, WEXITSTATUS(status)) << out;
    const std::string line = "(port probe) handshake over port ";
    size_t at = out.find(line);
    ASSERT_NE(std::string::npos, at) << out;
    int used = atoi(out.c_str() + at + line.size());
    EXPECT_EQ(named, used) << out;
    EXPECT_NE(PortRules::GAME_PORT, used) << out;
}

} // namespace
