#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// A pipe that a child process writes its standard output into, read on a
// thread of its own as the output arrives. At most limit bytes are kept:
// past that the reading stops and the pipe is closed at once, so that
// nothing, in this process or in the system, goes on buffering what the
// child keeps writing.
class BoundedPipe {
public:
    struct Output {
        std::string bytes;
        // More than the limit came; bytes is then empty.
        bool tooLarge = false;
    };
    // Called once, on the reading thread, when the pipe's writers have all
    // closed it or the limit was passed.
    using Done = std::function<void(Output)>;

    explicit BoundedPipe(std::size_t limit);
    BoundedPipe(const BoundedPipe&) = delete;
    BoundedPipe& operator=(const BoundedPipe&) = delete;
    // Stops the reading without waiting for it: a reading the system does not
    // let go of at once is left to finish on its own, and its Done is no
    // longer called.
    ~BoundedPipe();

    // The handle the child inherits as its standard output; null when the
    // pipe could not be made.
    void* writeEnd() const;

    // Once the child has been created: lets go of this process's write end,
    // so that the end of the child's output is seen, and starts reading.
    void startReading(Done done);

private:
    struct Reading;
    std::shared_ptr<Reading> reading_;
    void* thread_ = nullptr;
};
