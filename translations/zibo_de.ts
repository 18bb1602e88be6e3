<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Lives: %1</source>
        <translation>Leben: %1</translation>
    </message>
    <message>
        <source>Level %1 of %2</source>
        <translation>Level %1 von %2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported; the game needs a display of %2 bits or more.</source>
        <translation>die Farbtiefe des Bildschirms von %1 Bit wird nicht unterstützt; das Spiel braucht einen Bildschirm mit %2 Bit oder mehr.</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>kein Bildschirm gefunden; starte das Spiel aus einer Desktop-Sitzung oder setze DISPLAY (etwa DISPLAY=:0 zibo), um auf einem laufenden X-Bildschirm zu spielen.</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>der Bildschirm DISPLAY=%1 lässt sich nicht öffnen; starte das Spiel aus einer Desktop-Sitzung oder setze DISPLAY auf einen laufenden Bildschirm.</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>es lässt sich kein Bildschirm öffnen; starte das Spiel aus einer Desktop-Sitzung oder setze DISPLAY auf einen laufenden Bildschirm.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>die Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>das Tonmodul hat keinen Einsprungpunkt</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>es geht ohne Ton weiter: %1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>kein Tongerät ließ sich öffnen (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>die Sperrdatei %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>die Sperrdatei %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>die Sperrdatei %1 lässt sich nicht sperren: %2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>ein anderes Programm hält die Sperrdatei %1 seit %2 s</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>in %1 lässt sich keine temporäre Datei anlegen: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>die Datei lässt sich nicht ersetzen: %1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>die Datei hat mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>die Datei lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>die Datei ist nicht beschreibbar: %1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>das Tonmodul %1 gehört zu einer anderen Version des Spiels</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Welcome to Zibo Help<byte value="xd"/>
<byte value="xd"/>
This Help Screen - F1<byte value="xd"/>
Move GobMan - Arrow Keys<byte value="xd"/>
Quit - Escape<byte value="xd"/>
Pause - Pause or P<byte value="xd"/>
View High Scores - F3</source>
        <translation>Willkommen bei der Zibo-Hilfe<byte value="xd"/>
<byte value="xd"/>
Diese Hilfe – F1<byte value="xd"/>
GobMan steuern – Pfeiltasten<byte value="xd"/>
Beenden – Esc<byte value="xd"/>
Pause – Pause oder P<byte value="xd"/>
Bestenliste anzeigen – F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>Glückwunsch! Du hast den Zibo gewonnen!</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan im Netz: www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio, freitags: www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo ist ein Spiel von Brolk Works: www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan macht fröhliche, hüpfende Chiptune-Musik auf alten Soundchips und selbst gebauten Synthesizern. Wähle unten einen Titel, um seine Musik für Zibo zu hören, oder hör zu, wie er vom Komponieren, vom Leben auf Tour und von seiner wöchentlichen Radiosendung erzählt.</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>Auch mit Gamepad: Steuerkreuz oder Stick lenkt, Start pausiert, Back beendet.</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      Alles über Zibo – such dir was aus…</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>Auuuuuuuuuuutsch!</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>Na gut… jetzt reicht’s aber mit dem Rumgespiele!</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Labyrinthgröße</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>Klein   (Auflösung 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>Groß  (Auflösung ab 1024 x 768)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>Das kleine Labyrinth ist schneller geschafft. Das große bietet dafür mehr Raum zum Ausweichen, was in höheren Levels hilft.</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>&amp;Kampf beginnen </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>Mit Ton spielen?</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>Wer gewinnt die Vexa?</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>Wen kümmert’s?</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>Gewinnt Linux?</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>Gewinnt Garn Pellow?</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Spieloptionen</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>Gewählten Titel abspielen</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>Musik stoppen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>Zeigt die Tasten des Spiels</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Titelliste</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>Dex Rattigan im Scheinwerferlicht auf der Bühne, mit E-Gitarre</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>Plakat: Dex Rattigan in großen Buchstaben, mit E-Gitarre und Verstärker</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>Leben: %1, Level %2 von %4, Punkte: %3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>Level %2 von %3 beginnt. %1</translation>
    </message>
    <message>
        <source>Life lost. %1</source>
        <translation>Leben verloren. %1</translation>
    </message>
    <message>
        <source>Extra life. %1</source>
        <translation>Extraleben. %1</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>Pause. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>Weiter geht’s. %1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Spiel vorbei. %1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>Alle %3 Level geschafft. Spiel vorbei. %1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>Die Bestenliste ist noch leer.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Top-10-Bestenliste</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>Du bist in den Top 10! Gib deinen Namen für die Bestenliste ein…</translation>
    </message>
</context>
</TS>
