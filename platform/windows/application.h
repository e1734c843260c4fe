#pragma once

/// The program as the desktop sees it. One object, in the entry function, outlives every window and font.
class ICurrentApplication {
public:
    /// Connects to the display, as `ICurrentThread::initializeGUI` does.
    ICurrentApplication();
    ICurrentApplication(const ICurrentApplication&) = delete;
    ICurrentApplication& operator=(const ICurrentApplication&) = delete;
    ~ICurrentApplication();

    /// Runs the message loop until the application's frame window is closed. An exception that leaves a
    /// handler ends the loop, and every modal run inside it, and is raised again from here.
    static void run();

    /// Ends the process at once. No window may exist.
    [[noreturn]] static void exit(int status);
};
