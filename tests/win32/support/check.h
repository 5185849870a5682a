/*
 * Cases register themselves before main runs: TEST_CASE expands to a static variable whose
 * initializer calls add, and TEST_MAIN supplies a main that calls runAll. CHECK and CHECK_EQ
 * report through fail, which counts and returns, so a case carries on after a failed check. The
 * count lives in the one shared Registry without a lock, so checks belong on the thread that runs
 * the case.
 */
#pragma once

// A small assertion harness for the tests that run under Wine, where
// GoogleTest is not available for the cross compiler. Each TEST_CASE runs in
// order; a case fails when any of its checks fails. The run ends with the
// line "N passed, M failed" and a nonzero exit code on any failure.

#include <cstdio>
#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace check {

struct Registry {
    struct Case {
        const char* name;
        void (*run)();
    };
    std::vector<Case> cases;
    // Belongs to the running case alone: runAll sets it to zero before the case and reads it
    // afterwards.
    int failuresInCase = 0;

    // The registry is built on first use, so it is ready for whichever source file's static
    // initializers happen to run first.
    static Registry& instance()
    {
        static Registry registry;
        return registry;
    }
};

// The result exists only so that a static variable can be initialized by the call. The name is
// kept as a pointer and must outlive the run, as the macro's string literal does.
inline bool add(const char* name, void (*run)())
{
    Registry::instance().cases.push_back({name, run});
    return true;
}

inline void fail(const char* file, int line, const std::string& what)
{
    ++Registry::instance().failuresInCase;
    std::printf("  %s:%d: %s\n", file, line, what.c_str());
    // Flushed at once, so the line is not lost if the case then crashes.
    std::fflush(stdout);
}

// A type without a stream operator still compiles in CHECK_EQ and is shown as "(value)".
template <typename T> std::string show(const T& value)
{
    std::ostringstream out;
    if constexpr (requires { out << value; })
        out << value;
    else
        out << "(value)";
    return out.str();
}

inline std::string show(const std::wstring& value)
{
    std::ostringstream out;
    out << "L\"";
    for (const wchar_t c : value) {
        if (c >= 0x20 && c < 0x7F)
            out << static_cast<char>(c);
        else
            out << "\\u" << std::hex << static_cast<unsigned>(c) << std::dec;
    }
    out << "\"";
    return out.str();
}

inline std::string show(const std::string& value)
{
    return "\"" + value + "\"";
}

// Runs every case, or only those whose names are given as arguments.
inline int runAll(int argc, char** argv)
{
    int passed = 0;
    int failed = 0;
    for (const auto& testCase : Registry::instance().cases) {
        bool selected = argc <= 1;
        for (int i = 1; i < argc; ++i)
            selected = selected || std::string(argv[i]) == testCase.name;
        if (!selected)
            continue;
        Registry::instance().failuresInCase = 0;
        std::printf("[ RUN  ] %s\n", testCase.name);
        std::fflush(stdout);
        // An exception ends only its own case and counts as one failure; the line reported is the
        // one in this file, not where it was thrown.
        try {
            testCase.run();
        } catch (const std::exception& error) {
            fail(__FILE__, __LINE__, std::string("unexpected exception: ") + error.what());
        } catch (...) {
            fail(__FILE__, __LINE__, "unexpected exception");
        }
        const bool ok = Registry::instance().failuresInCase == 0;
        std::printf("[ %s ] %s\n", ok ? " OK " : "FAIL", testCase.name);
        std::fflush(stdout);
        (ok ? passed : failed) += 1;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}

} // namespace check

// The function is declared first so that the registration can take its address; the braces after
// the macro become its body.
#define TEST_CASE(name)                                                                                      \
    static void name();                                                                                      \
    [[maybe_unused]] static const bool name##Registered = check::add(#name, name);                           \
    static void name()

// The do-while makes the macro one statement, so it can stand unbraced before an else.
#define CHECK(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            check::fail(__FILE__, __LINE__, "CHECK(" #condition ")");                                        \
    } while (false)

// Each operand is bound once, so an expression with side effects is not evaluated again for the
// message.
#define CHECK_EQ(actual, expected)                                                                           \
    do {                                                                                                     \
        const auto& actualValue_ = (actual);                                                                 \
        const auto& expectedValue_ = (expected);                                                             \
        if (!(actualValue_ == expectedValue_))                                                               \
            check::fail(__FILE__, __LINE__,                                                                  \
                #actual " == " #expected ": got " + check::show(actualValue_) + ", expected "                \
                    + check::show(expectedValue_));                                                          \
    } while (false)

#define TEST_MAIN                                                                                            \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return check::runAll(argc, argv);                                                                    \
    }
