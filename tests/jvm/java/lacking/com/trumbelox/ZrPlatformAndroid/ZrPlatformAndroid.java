// An older shell whose platform class lacks most methods the game library calls: only the
// application's store page is there, and OpenPublisherPage takes the wrong argument type.
package com.trumbelox.ZrPlatformAndroid;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public class ZrPlatformAndroid {
    public static final String DEVICE_ID = "";

    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    public static void OpenAppPage(String identifier) {
        calls.add("OpenAppPage(" + identifier + ")");
    }

    public static void OpenPublisherPage(int name) {
        calls.add("OpenPublisherPage(int " + name + ")");
    }

    public static native void nativeExitApplicationDelegatorYes();
    public static native void nativeExitApplicationDelegatorNo();
}
