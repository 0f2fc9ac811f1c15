// The Java shell's platform class as the game library calls it, recording each static call
// with its arguments instead of opening a dialog or a store.
package com.trumbelox.ZrPlatformAndroid;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public class ZrPlatformAndroid {
    // Not plain ASCII, so the string conversion in both directions is exercised.
    public static final String DEVICE_ID = "dev-\uae30\uae30-0042";

    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    public static String GetDeviceID() {
        calls.add("GetDeviceID()");
        return DEVICE_ID;
    }

    public static void ExitApplication() {
        calls.add("ExitApplication()");
    }

    public static void OpenAppPage(String identifier) {
        calls.add("OpenAppPage(" + identifier + ")");
    }

    public static void OpenPublisherPage(String name) {
        calls.add("OpenPublisherPage(" + name + ")");
    }

    // The answers to the exit question, implemented by the game library.
    public static native void nativeExitApplicationDelegatorYes();
    public static native void nativeExitApplicationDelegatorNo();
}
