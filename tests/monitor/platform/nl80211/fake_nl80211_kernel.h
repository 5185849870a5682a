#pragma once

// A test double of the kernel's nl80211 side. The channels it opens share its
// state: whether the family is there, the interface dump's replies, a failure
// for the next dump, and whether dumps are held unanswered (a driver that
// keeps its lock). It counts the channels opened and still open, the dumps
// held at the moment and the family lookups.
// Safe to use from the reading threads and the test's thread at once.

#include "platform/nl80211/nl80211_channel.h"

#include "nl80211_reply.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class FakeNl80211Kernel : public std::enable_shared_from_this<FakeNl80211Kernel> {
public:
    // A held dump gives up after this, so that a source that waits for it
    // fails its test instead of hanging it.
    static constexpr std::chrono::seconds holdGuard{10};

    OpenNl80211Channel opener()
    {
        return [kernel = shared_from_this()]() -> std::unique_ptr<Nl80211Channel> {
            std::lock_guard lock(kernel->mutex_);
            ++kernel->channelsOpened_;
            ++kernel->channelsOpen_;
            return std::make_unique<Channel>(kernel);
        };
    }

    void setFamilyPresent(bool present)
    {
        std::lock_guard lock(mutex_);
        familyPresent_ = present;
    }

    // The interface dump answers these messages.
    void setInterfaces(std::vector<std::vector<std::uint8_t>> replies)
    {
        std::lock_guard lock(mutex_);
        interfaces_ = std::move(replies);
    }

    void failNextDump(const std::string& message)
    {
        std::lock_guard lock(mutex_);
        nextDumpFailure_ = message;
    }

    // From now on each dump waits, unanswered, until release().
    void holdDumps()
    {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }

    // The held dumps fail as a receive that timed out does; later ones answer.
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        released_.notify_all();
    }

    int channelsOpened() const
    {
        std::lock_guard lock(mutex_);
        return channelsOpened_;
    }

    int channelsOpen() const
    {
        std::lock_guard lock(mutex_);
        return channelsOpen_;
    }

    int dumpsHeld() const
    {
        std::lock_guard lock(mutex_);
        return dumpsHeld_;
    }

    int familyLookups() const
    {
        std::lock_guard lock(mutex_);
        return familyLookups_;
    }

private:
    class Channel final : public Nl80211Channel {
    public:
        explicit Channel(std::shared_ptr<FakeNl80211Kernel> kernel)
            : kernel_(std::move(kernel))
        {
        }

        ~Channel() override
        {
            std::lock_guard lock(kernel_->mutex_);
            --kernel_->channelsOpen_;
        }

        bool findFamily() override
        {
            std::lock_guard lock(kernel_->mutex_);
            ++kernel_->familyLookups_;
            return kernel_->familyPresent_;
        }

        void dump(std::uint8_t command, std::optional<std::uint32_t>,
            const std::function<void(nlmsghdr*)>& visit) override
        {
            std::vector<std::vector<std::uint8_t>> replies;
            {
                std::unique_lock lock(kernel_->mutex_);
                if (kernel_->holding_) {
                    ++kernel_->dumpsHeld_;
                    const bool released
                        = kernel_->released_.wait_for(lock, holdGuard, [this] { return !kernel_->holding_; });
                    --kernel_->dumpsHeld_;
                    if (!released) {
                        throw std::runtime_error("the test's held dump was never released");
                    }
                    throw ReadingFailure(nl80211NoAnswer());
                }
                if (auto failure = std::exchange(kernel_->nextDumpFailure_, std::nullopt)) {
                    throw std::runtime_error(*failure);
                }
                if (command == NL80211_CMD_GET_INTERFACE) {
                    replies = kernel_->interfaces_;
                }
            }
            for (auto& reply : replies) {
                visit(reinterpret_cast<nlmsghdr*>(reply.data()));
            }
        }

    private:
        std::shared_ptr<FakeNl80211Kernel> kernel_;
    };

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool familyPresent_ = true;
    std::vector<std::vector<std::uint8_t>> interfaces_;
    std::optional<std::string> nextDumpFailure_;
    bool holding_ = false;
    int channelsOpened_ = 0;
    int channelsOpen_ = 0;
    int dumpsHeld_ = 0;
    int familyLookups_ = 0;
};
