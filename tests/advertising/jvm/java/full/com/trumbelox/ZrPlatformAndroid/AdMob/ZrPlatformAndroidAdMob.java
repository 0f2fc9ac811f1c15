// The Java shell's advertising class as the game library calls it, recording each static call
// with its arguments instead of reaching an advertising service.
package com.trumbelox.ZrPlatformAndroid.AdMob;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public class ZrPlatformAndroidAdMob {
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    public static void TestMode_Set() { calls.add("TestMode_Set()"); }
    public static void BannerInterstitial_Load(String unit) { calls.add("BannerInterstitial_Load(" + unit + ")"); }
    public static void BannerInterstitial_Show() { calls.add("BannerInterstitial_Show()"); }
    public static void BannerAd_Show(String unit) { calls.add("BannerAd_Show(" + unit + ")"); }
    public static void BannerAd_Hide() { calls.add("BannerAd_Hide()"); }
    public static void BannerAd_Destroy() { calls.add("BannerAd_Destroy()"); }

    // The interstitial's progress, implemented by the game library.
    public static native void nativeZrPlatformAndroidAdMobDelegator(int code);
}
