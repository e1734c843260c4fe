/*
 * Prepares the current thread for a GUI, then shows the text in an ownerless error box titled with
 * the product name.
 */
#include "sky/startup_error.h"

#include "platform/windows/message_box.h"
#include "platform/windows/thread.h"
#include "resources/resources.h"

void showStartupError(const IString& text) {
    ICurrentThread::initializeGUI();
    IMessageBox(nullptr, loadString(StringId::productTitle)).showError(text);
}
