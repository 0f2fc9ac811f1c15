// Loads the game library into a real Java VM and checks the system bridge against the shell's
// platform class: the static methods it calls (names, signatures, arguments), the exit answers
// it exports, and what happens when the class lacks a method.
//
// java -cp <driver>:<platform class> bridgetest.BridgeTest full|lacking <libminigames.so> <probe.so>
package bridgetest;

import com.trumbelox.ZrPlatformAndroid.ZrPlatformAndroid;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

public final class BridgeTest {
    private static final String APP_ID = "com.trumbelox.fizzabout";
    private static final String PUBLISHER = "Trumbelox";
    private static final String YES_LINE =
        "Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorYes called";
    private static final String NO_LINE =
        "Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorNo called";
    private static final String METHOD_ERROR = "error to get methodInfo";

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

    // The static calls recorded since the last look.
    private static List<String> takeCalls() {
        synchronized (ZrPlatformAndroid.calls) {
            List<String> calls = new ArrayList<>(ZrPlatformAndroid.calls);
            ZrPlatformAndroid.calls.clear();
            return calls;
        }
    }

    private static List<String> logLines() {
        String log = Probe.takeLog();
        return log.isEmpty() ? new ArrayList<>() : Arrays.asList(log.split("\n"));
    }

    // The lines containing each fragment, in this order (others may lie between).
    private static boolean logsInOrder(List<String> lines, String... fragments) {
        int at = 0;
        for (String fragment : fragments) {
            while (at < lines.size() && !lines.get(at).contains(fragment)) at++;
            if (at == lines.size()) return false;
            at++;
        }
        return true;
    }

    private static boolean logsAny(List<String> lines, String fragment) {
        return logsInOrder(lines, fragment);
    }

    private static void fullShell() {
        checkEqual("device id through GetDeviceID", ZrPlatformAndroid.DEVICE_ID, Probe.deviceId());
        checkEqual("GetDeviceID called once", List.of("GetDeviceID()"), takeCalls());
        List<String> log = logLines();
        check("device id logged", logsAny(log, "My device id : " + ZrPlatformAndroid.DEVICE_ID), log);

        checkEqual("device id from an attached native thread", ZrPlatformAndroid.DEVICE_ID,
                   Probe.deviceIdFromNewThread());
        checkEqual("GetDeviceID called from that thread", List.of("GetDeviceID()"), takeCalls());
        logLines();

        Probe.openAppPage(APP_ID);
        checkEqual("OpenAppPage with the identifier", List.of("OpenAppPage(" + APP_ID + ")"), takeCalls());
        log = logLines();
        check("OpenAppPage traced", logsInOrder(log, "OpenAppPage begin", "OpenAppPage 1", "OpenAppPage 2"), log);

        Probe.openPublisherPage(PUBLISHER);
        checkEqual("OpenPublisherPage with the name", List.of("OpenPublisherPage(" + PUBLISHER + ")"), takeCalls());
        log = logLines();
        check("OpenPublisherPage traced like OpenAppPage",
              logsInOrder(log, "OpenAppPage begin", "OpenAppPage 1", "OpenAppPage 2"), log);

        Probe.installHandler();
        Probe.exitApplication();
        checkEqual("ExitApplication asks the shell", List.of("ExitApplication()"), takeCalls());
        check("the game waits for the answer paused", Probe.directorPaused(), "running");

        ZrPlatformAndroid.nativeExitApplicationDelegatorNo();
        check("No resumes the game", !Probe.directorPaused(), "still paused");
        checkEqual("No does not terminate", "", Probe.handlerCalls());
        log = logLines();
        check("No logged", logsAny(log, NO_LINE), log);

        Probe.exitApplication();
        takeCalls();
        ZrPlatformAndroid.nativeExitApplicationDelegatorYes();
        checkEqual("Yes tells the handler", "WillBeTerminated", Probe.handlerCalls());
        check("Yes leaves ending the process to the shell", !Probe.endRequested(), "director end requested");
        log = logLines();
        check("Yes logged", logsAny(log, YES_LINE), log);
        checkEqual("the answers call nothing in Java", List.of(), takeCalls());
    }

    private static void lackingShell() {
        checkEqual("no device id without GetDeviceID", "", Probe.deviceId());
        List<String> log = logLines();
        check("missing GetDeviceID logged", logsAny(log, METHOD_ERROR), log);

        Probe.exitApplication();
        log = logLines();
        check("missing ExitApplication logged with the bridge's source line",
              logsAny(log, "ZrCCJniBridge.cpp") && logsAny(log, METHOD_ERROR), log);
        check("the game is not left frozen", !Probe.directorPaused(), "paused with no question asked");

        Probe.openPublisherPage(PUBLISHER);
        log = logLines();
        check("wrong OpenPublisherPage signature stops after the lookup",
              logsInOrder(log, "OpenAppPage begin", "OpenAppPage 1") && !logsAny(log, "OpenAppPage 2"), log);
        checkEqual("nothing called for the wrong signature", List.of(), takeCalls());

        // A failed lookup leaves no Java exception behind: the next call still works.
        Probe.openAppPage(APP_ID);
        checkEqual("OpenAppPage still called", List.of("OpenAppPage(" + APP_ID + ")"), takeCalls());

        Probe.resumeDirector();
        ZrPlatformAndroid.nativeExitApplicationDelegatorYes();
        log = logLines();
        check("Yes without a handler is logged, not a crash", logsAny(log, YES_LINE), log);
    }

    public static void main(String[] args) {
        if (args.length != 3) {
            System.out.println("usage: BridgeTest full|lacking <game library> <probe library>");
            System.exit(2);
        }
        System.load(args[1]);
        System.load(args[2]);
        check("JNI_OnLoad handed the VM over", Probe.hasJavaVM(), "no VM in the engine");
        logLines();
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
