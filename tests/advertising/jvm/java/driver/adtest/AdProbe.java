// Drives the game library's advertising front from Java; implemented by the test's probe library.
package adtest;

final class AdProbe {
    private AdProbe() {}

    static native boolean hasJavaVM();
    static native void load(String unit);
    static native void show();
    static native int state();
    static native void setState(int state);
    static native void bannerShow(String unit);
    static native void bannerHide();
    static native void bannerDestroy();
    static native void testMode();
    // True when a provider was asked instead of the Java side.
    static native boolean providerAsked();
    // What the library logged since the last call, one line each.
    static native String takeLog();
}
