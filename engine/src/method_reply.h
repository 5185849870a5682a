#pragma once

#include <QByteArray>
#include <QPromise>

// The answer a plugin owes to one method call. It lives on its own, apart from
// the engine, so that a plugin answering late never reaches freed memory; it is
// freed by the answer.
struct MethodReply {
    QPromise<QByteArray> promise;
};
