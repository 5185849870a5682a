#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

// One running program per user and settings folder: two would both poll and
// both write the same settings. The first start listens on a local socket in
// the user's runtime folder; a later start with the same key connects, asks
// the first to come to the front, and ends. A socket left behind by a program
// that crashed answers nobody and is replaced, and a folder that is not
// private to the user (or a first program that does not answer in time) means
// the start goes ahead on its own: nothing here ever keeps the program from
// starting.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The key names the settings folder in use: starts with different keys
    // run side by side.
    explicit SingleInstance(const QString& key);
    ~SingleInstance() override;

    // True when a running program took the request to come to the front; this
    // one then ends without a window. Otherwise this program is the first from
    // now on, and later starts' requests call onActivate.
    bool handOver(std::function<void()> onActivate);

private:
    void acceptRequest();

    QString socketPath_;
    int listening_ = -1;
    std::function<void()> onActivate_;
};
