/*
 * Ties the message loop to one object's lifetime; `exit` shuts it down itself, because std::exit
 * does not destroy local objects.
 */
#include "platform/windows/application.h"

#include <cstdlib>

#include "platform/windows/qt/message_loop.h"

ICurrentApplication::ICurrentApplication() {
    MessageLoop::instance();
}

ICurrentApplication::~ICurrentApplication() {
    MessageLoop::shutDown();
}

void ICurrentApplication::run() {
    MessageLoop::instance().run();
}

void ICurrentApplication::exit(int status) {
    MessageLoop::shutDown();
    std::exit(status);
}
