// Loads the game library into a real Java VM and checks the advertising bridge against the
// shell's advertising class: the static methods it calls (names, signatures, arguments), the
// progress callback it exports, and a class that lacks methods.
//
// java -cp <driver>:<advertising class> adtest.AdBridgeTest full|lacking <libminigames.so> <probe.so>
package adtest;

import com.trumbelox.ZrPlatformAndroid.AdMob.ZrPlatformAndroidAdMob;
import java.util.ArrayList;
import java.util.List;

public final class AdBridgeTest {
    // Not plain ASCII, so the string conversion is exercised.
    private static final String UNIT = "unit-\uae30-7";
    private static final String CALLBACK_LINE =
        "Java_com_trumbelox_ZrPlatformAndroid_AdMob_ZrPlatformAndroidAdMob_nativeZrPlatformAndroidAdMobDelegator called : ";
    private static final String METHOD_ERROR = "error to get methodInfo";
    private static final int LOAD_REQUESTED = 1;
    private static final int LOADED = 2;
    private static final int SHOWN = 4;
    private static final int CLOSED = 5;

    private static int passed;
    private static int failed;

    private static void check(String what, boolean ok, Object detail) {
        if (ok) {
            passed++;
        } else {
            failed++;
            System.out.println("FAILED: " + what + " (" + detail + ")");
        }
    }

    private static void checkEqual(String what, Object expected, Object actual) {
        check(what, expected.equals(actual), "expected " + expected + ", got " + actual);
    }

    private static List<String> takeCalls() {
        synchronized (ZrPlatformAndroidAdMob.calls) {
            List<String> calls = new ArrayList<>(ZrPlatformAndroidAdMob.calls);
            ZrPlatformAndroidAdMob.calls.clear();
            return calls;
        }
    }

    private static String log() { return AdProbe.takeLog(); }

    private static void fullShell() {
        AdProbe.load(UNIT);
        checkEqual("the load names the unit", List.of("BannerInterstitial_Load(" + UNIT + ")"), takeCalls());
        checkEqual("a load is requested", LOAD_REQUESTED, AdProbe.state());

        ZrPlatformAndroidAdMob.nativeZrPlatformAndroidAdMobDelegator(LOADED);
        checkEqual("the callback reports loaded", LOADED, AdProbe.state());
        String lines = log();
        check("the callback logs its code", lines.contains(CALLBACK_LINE + LOADED), lines);

        AdProbe.show();
        checkEqual("the show goes to Java", List.of("BannerInterstitial_Show()"), takeCalls());
        checkEqual("shown", SHOWN, AdProbe.state());
        ZrPlatformAndroidAdMob.nativeZrPlatformAndroidAdMobDelegator(CLOSED);
        ZrPlatformAndroidAdMob.nativeZrPlatformAndroidAdMobDelegator(6);
        checkEqual("closed, and code 6 ignored", CLOSED, AdProbe.state());

        AdProbe.bannerShow(UNIT);
        AdProbe.bannerHide();
        AdProbe.bannerDestroy();
        AdProbe.testMode();
        checkEqual("banner and test-mode calls",
                   List.of("BannerAd_Show(" + UNIT + ")", "BannerAd_Hide()", "BannerAd_Destroy()", "TestMode_Set()"),
                   takeCalls());
        check("no provider is asked inside a Java VM", !AdProbe.providerAsked(), "a provider answered");
    }

    private static void lackingShell() {
        AdProbe.setState(0);
        AdProbe.load(UNIT);
        String lines = log();
        check("a load without the unit signature is logged with the bridge's source",
              lines.contains("ZrAdMobAndroid.cpp") && lines.contains(METHOD_ERROR), lines);
        checkEqual("nothing called for the wrong signature", List.of(), takeCalls());

        AdProbe.setState(LOADED);
        AdProbe.show();
        lines = log();
        check("a missing show is logged", lines.contains(METHOD_ERROR), lines);

        // A failed lookup leaves no Java exception behind: the next call still works.
        AdProbe.bannerHide();
        checkEqual("BannerAd_Hide still called", List.of("BannerAd_Hide()"), takeCalls());
        check("no provider stands in for a missing method", !AdProbe.providerAsked(), "a provider answered");
    }

    public static void main(String[] args) {
        if (args.length != 3) {
            System.out.println("usage: AdBridgeTest full|lacking <game library> <probe library>");
            System.exit(2);
        }
        System.load(args[1]);
        System.load(args[2]);
        check("JNI_OnLoad handed the VM over", AdProbe.hasJavaVM(), "no VM in the engine");
        log();
        switch (args[0]) {
            case "full":
                fullShell();
                break;
            case "lacking":
                lackingShell();
                break;
            default:
                System.out.println("unknown shell " + args[0]);
                System.exit(2);
        }
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
