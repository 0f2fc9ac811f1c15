// An advertising class that lacks the show method and takes no unit for the load, so the
// game library must find neither.
package com.trumbelox.ZrPlatformAndroid.AdMob;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public class ZrPlatformAndroidAdMob {
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    public static void TestMode_Set() { calls.add("TestMode_Set()"); }
    public static void BannerInterstitial_Load() { calls.add("BannerInterstitial_Load()"); }
    public static void BannerAd_Show(String unit) { calls.add("BannerAd_Show(" + unit + ")"); }
    public static void BannerAd_Hide() { calls.add("BannerAd_Hide()"); }
    public static void BannerAd_Destroy() { calls.add("BannerAd_Destroy()"); }

    public static native void nativeZrPlatformAndroidAdMobDelegator(int code);
}
