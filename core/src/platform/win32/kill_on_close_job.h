#pragma once

// A Windows job object that ends every process in it, and every process
// those start in turn, when it is terminated or its handle is closed: a
// child process can then never outlive the one that owns the job, whatever
// it does itself.
class KillOnCloseJob {
public:
    // A job without processes; one that could not be made holds none and
    // admits none.
    KillOnCloseJob();
    KillOnCloseJob(const KillOnCloseJob&) = delete;
    KillOnCloseJob& operator=(const KillOnCloseJob&) = delete;
    // Ends whatever is still in it.
    ~KillOnCloseJob();

    // Puts the process (a process handle) into the job; false when it could
    // not. Best made while the process is suspended, before it can start
    // anything of its own.
    bool admit(void* process);

    // Ends every process in the job now, without waiting for them.
    void endAll();

private:
    void* handle_;
};
