"""A PulseAudio server of the test's own, with a null sink whose monitor tells what reached it.

The server runs as the test's own process, with its own runtime folder and no configuration
of the machine's (-n): as root too, where it warns and carries on. Only the standard library
is used, and PulseAudio's own pulseaudio, pactl and parec."""

import array
import os
import signal
import subprocess
import time

SINK = "zibo_test"
RATE = 8000  # the monitor is recorded at this rate, mono: enough to tell sound from silence


class PulseServer:
    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.socket = os.path.join(folder, "native")
        self.env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder,
                        PULSE_RUNTIME_PATH=folder, PULSE_STATE_PATH=folder,
                        PULSE_SERVER="unix:" + self.socket, LANG="C", LC_ALL="C")
        self.env.pop("DISPLAY", None)
        self.process = None
        self.recorder = None
        self.keeper = None
        self.log = open(os.path.join(folder, "server.log"), "a")
        self.start()

    def client_env(self):
        """What a program needs in its environment to play on this server."""
        return {"PULSE_SERVER": "unix:" + self.socket, "SDL_AUDIODRIVER": "pulseaudio"}

    def start(self):
        """Starts the server (again) and waits until it answers."""
        if os.path.exists(self.socket):
            os.unlink(self.socket)
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disallow-module-loading", "--log-target=stderr",
             f"--load=module-null-sink sink_name={SINK} rate=44100",
             f"--load=module-native-protocol-unix auth-anonymous=1 socket={self.socket}"],
            env=self.env, stdout=self.log, stderr=self.log)
        deadline = time.monotonic() + 20
        while self.pactl("info", check=False).returncode != 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise AssertionError("the PulseAudio server did not start; see "
                                     + self.log.name)
            time.sleep(0.05)

    def pactl(self, *args, check=True):
        return subprocess.run(["pactl", *args], env=self.env, capture_output=True, text=True,
                              timeout=20, check=check)

    def pause(self):
        """Stops the server answering (SIGSTOP): it hangs, as a stalled server does."""
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)

    def kill(self):
        self.stop_recording()
        self.process.send_signal(signal.SIGCONT)
        self.process.kill()
        self.process.wait()

    def sink_inputs(self):
        """The properties of each stream playing on the server: a list of dicts."""
        inputs = []
        for line in self.pactl("list", "sink-inputs").stdout.splitlines():
            line = line.strip()
            if line.startswith("Sink Input #"):
                inputs.append({})
            elif inputs and " = " in line:
                key, value = line.split(" = ", 1)
                inputs[-1][key] = value.strip('"')
        return inputs

    def record(self):
        """Starts recording the sink's monitor; heard() tells whether anything but silence
        has arrived since."""
        self.stop_recording()
        # Silence played all along keeps the sink running: the monitor of an idle sink passes
        # on the first sound that arrives a second or two late.
        self.keeper = subprocess.Popen(
            ["pacat", "--playback", "--raw", "--format=s16le", "--channels=1", f"--rate={RATE}",
             "--latency-msec=20", "/dev/zero"], env=self.env, stdout=self.log, stderr=self.log)
        self.recording = os.path.join(self.folder, "heard.raw")
        self.recorder = subprocess.Popen(
            ["parec", "-d", SINK + ".monitor", "--raw", "--format=s16le", "--channels=1",
             f"--rate={RATE}", "--latency-msec=20", self.recording],
            env=self.env, stdout=self.log, stderr=self.log)

    def recording_flows(self):
        """Whether the recording has begun to receive the monitor's samples."""
        return os.path.exists(self.recording) and os.path.getsize(self.recording) > 0

    def heard(self, level=200):
        """Whether a sample louder than level (of 32767) has been recorded."""
        try:
            with open(self.recording, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return False
        samples = array.array("h")
        samples.frombytes(data[:len(data) // 2 * 2])
        return any(abs(s) > level for s in samples)

    def stop_recording(self):
        for process in (self.recorder, self.keeper):
            if process is not None:
                process.terminate()
                process.wait()
        self.recorder = self.keeper = None

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.kill()
        self.stop_recording()
        self.log.close()
