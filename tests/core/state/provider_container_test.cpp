/*
 * Checks how a container builds, caches, updates and disposes the values behind providers. The
 * providers at the top are shared by the tests, while the state belongs to a container, so each
 * test makes its own and finds the counter at 1 again. A controller's publish reaches listeners
 * directly and makes dependent providers compute anew; a value equal to the old one goes no
 * further. Other tests cover overrides and the end of a container, including a subscription that
 * outlives it.
 */
#include "state/provider_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Counter : Controller<int> {
    int build() override { return 1; }
    void increment() { publish(state() + 1); }
    void set(int value) { publish(value); }
};

ControllerProvider<Counter> counterProvider("counterProvider");
// watch, unlike a single read, ties the label to the counter. The integer division makes many
// counts share one label: 1 and 5 both give "count 0", 12 gives "count 1".
Provider<std::string> labelProvider(
    "labelProvider", [](Ref& ref) { return "count " + std::to_string(ref.watch(counterProvider) / 10); });
// Has no usable default: reading it throws unless the container was given an override.
Provider<std::string> mustOverrideProvider("mustOverrideProvider",
    [](Ref&) -> std::string { throw std::logic_error("mustOverrideProvider must be overridden"); });

// Records its disposal in a log owned by the test. The pointer is used when the container is
// destroyed, so the log must outlive the container.
struct Disposing : Controller<int> {
    explicit Disposing(std::vector<std::string>* log)
        : log_(log)
    {
    }
    int build() override
    {
        // The hook is registered in build, so it exists only once the provider has been read.
        ref().onDispose([this] { log_->push_back("disposed"); });
        return 0;
    }
    std::vector<std::string>* log_;
};

} // namespace

TEST(ProviderContainer, ControllerStateIsBuiltOnceAndPublishedToListeners)
{
    ProviderContainer container;
    EXPECT_EQ(container.read(counterProvider), 1);
    std::vector<int> seen;
    auto subscription = container.listen(counterProvider, [&](const int& value) { seen.push_back(value); });
    container.controller(counterProvider).increment();
    container.controller(counterProvider).set(2); // equal value: nobody is told
    container.controller(counterProvider).increment();
    // The starting value 1 is not reported, as listen tells of changes only. The calls then give
    // 2, 2 again, which is dropped, and 3.
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST(ProviderContainer, DerivedValueFollowsOnlyRealChanges)
{
    ProviderContainer container;
    // This first read builds the label and with it the dependency on the counter.
    EXPECT_EQ(container.read(labelProvider), "count 0");
    int rebuilds = 0;
    auto subscription = container.listen(labelProvider, [&](const std::string&) { ++rebuilds; });
    // The counter does change here, from 1 to 5, but 5 / 10 is still 0, so listeners of the label
    // hear nothing.
    container.controller(counterProvider).set(5); // label unchanged
    EXPECT_EQ(rebuilds, 0);
    container.controller(counterProvider).set(12);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(container.read(labelProvider), "count 1");
}

TEST(ProviderContainer, EndedSubscriptionHearsNothing)
{
    ProviderContainer container;
    int calls = 0;
    auto subscription = container.listen(counterProvider, [&](const int&) { ++calls; });
    subscription.cancel();
    container.controller(counterProvider).increment();
    EXPECT_EQ(calls, 0);
}

TEST(ProviderContainer, SubscriptionMayOutliveContainer)
{
    // Declared outside the block so that the container is destroyed first; cancel then has no
    // container left to reach and must still return normally.
    Subscription subscription;
    {
        ProviderContainer container;
        subscription = container.listen(counterProvider, [](const int&) {});
    }
    subscription.cancel();
}

TEST(ProviderContainer, OverrideReplacesTheThrowingDefaultInOrder)
{
    ProviderContainer bare;
    try {
        bare.read(mustOverrideProvider);
        FAIL() << "expected the provider to throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "mustOverrideProvider must be overridden");
    }
    // The second override makes the same kind of controller as the default. It is there to give
    // the list two names, whose expected order is that of the list and not alphabetical.
    ProviderContainer scoped({mustOverrideProvider.overrideWithValue("given"),
        counterProvider.overrideWith([](Ref&) { return std::make_unique<Counter>(); })});
    EXPECT_EQ(scoped.read(mustOverrideProvider), "given");
    EXPECT_EQ(
        scoped.overriddenNames(), (std::vector<std::string>{"mustOverrideProvider", "counterProvider"}));
}

TEST(ProviderContainer, DisposeHooksRunWhenTheContainerGoes)
{
    std::vector<std::string> log;
    ControllerProvider<Disposing> disposingProvider(
        "disposingProvider", [&](Ref&) { return std::make_unique<Disposing>(&log); });
    {
        ProviderContainer container;
        container.read(disposingProvider);
        // Reading alone must not run the hook; the closing brace below destroys the container and
        // does.
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"disposed"}));
}

TEST(ProviderContainer, RebuiltControllerDisposesItsPreviousBuild)
{
    // Watches the counter from inside build, so a change of the counter leads to another build,
    // and each build registers a hook of its own.
    struct Watching : Controller<int> {
        explicit Watching(int* disposals)
            : disposals_(disposals)
        {
        }
        int build() override
        {
            ref().onDispose([this] { ++*disposals_; });
            return ref().watch(counterProvider) * 2;
        }
        int* disposals_;
    };
    int disposals = 0;
    ControllerProvider<Watching> watchingProvider(
        "watchingProvider", [&](Ref&) { return std::make_unique<Watching>(&disposals); });
    {
        ProviderContainer container;
        EXPECT_EQ(container.read(watchingProvider), 2);
        // The counter goes from 1 to 5, so the value goes from 2 to 10. The hook of the first
        // build has then run once, while that of the second waits for the container's end and
        // brings the count to 2.
        container.controller(counterProvider).set(5);
        EXPECT_EQ(container.read(watchingProvider), 10);
        EXPECT_EQ(disposals, 1);
    }
    EXPECT_EQ(disposals, 2);
}
