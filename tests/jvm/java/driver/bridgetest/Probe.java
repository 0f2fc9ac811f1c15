// Drives the game library's system bridge from Java; implemented by the test's probe library.
package bridgetest;

final class Probe {
    private Probe() {}

    static native boolean hasJavaVM();
    static native String deviceId();
    // The same, from a native thread the VM has never seen (it must be attached).
    static native String deviceIdFromNewThread();
    static native void exitApplication();
    static native boolean directorPaused();
    static native void resumeDirector();
    static native boolean endRequested();
    static native void openAppPage(String identifier);
    static native void openPublisherPage(String name);
    // Registers a lifecycle handler that records its calls.
    static native void installHandler();
    static native String handlerCalls();
    // What the library logged since the last call, one line each.
    static native String takeLog();
}
