<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Lives: %1</source>
        <translation>Vite: %1</translation>
    </message>
    <message>
        <source>Level %1 of %2</source>
        <translation>Livello %1 di %2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punti: %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported; the game needs a display of %2 bits or more.</source>
        <translation>la profondità di colore dello schermo di %1 bit non è supportata; il gioco richiede uno schermo di almeno %2 bit.</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>nessuno schermo trovato; avvia il gioco da una sessione desktop oppure imposta DISPLAY (per esempio DISPLAY=:0 zibo) per giocare su uno schermo X attivo.</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>impossibile aprire lo schermo DISPLAY=%1; avvia il gioco da una sessione desktop oppure imposta DISPLAY su uno schermo attivo.</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>impossibile aprire uno schermo; avvia il gioco da una sessione desktop oppure imposta DISPLAY su uno schermo attivo.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>impossibile salvare le impostazioni in %1: %2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>il modulo audio non ha un punto di ingresso</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>si gioca senza audio: %1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>non è stato possibile aprire alcun dispositivo audio (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>il suo file di blocco %1 non è un file regolare</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>impossibile creare il suo file di blocco %1: %2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>impossibile bloccare il suo file di blocco %1: %2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>un altro programma tiene il suo file di blocco %1 da %2 s</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>impossibile creare un file temporaneo in %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>impossibile sostituirlo: %1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>contiene più di %1 righe</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>impossibile leggerlo: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>supera %1 MB</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>non è scrivibile: %1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>il modulo audio %1 appartiene a un’altra versione del gioco</translation>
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
        <translation>Benvenuto nella guida di Zibo<byte value="xd"/>
<byte value="xd"/>
Questa guida - F1<byte value="xd"/>
Muovi GobMan - Tasti freccia<byte value="xd"/>
Esci - Esc<byte value="xd"/>
Pausa - Pausa o P<byte value="xd"/>
Classifica - F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>Complimenti! Hai vinto lo Zibo!</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan sul web: www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio, il venerdì: www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo è un gioco Brolk Works: www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan scrive musica chiptune vivace e saltellante con vecchi chip sonori e sintetizzatori fatti in casa. Scegli un brano qui sotto per ascoltare la sua musica per Zibo, oppure ascoltalo mentre parla di come l’ha scritta, della vita in tour e del suo programma radiofonico settimanale.</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>Si gioca anche col gamepad: croce o levetta muovono, Start mette in pausa, Back esce.</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      Tutto su Zibo - a te la scelta…</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>Ahiaaaaaaaaaaa!</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>Ok… adesso basta fare lo sciocco!</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Dimensioni del labirinto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>Piccolo   (Risoluzione 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>Grande  (Risoluzione 1024 x 768 o più)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>Il labirinto piccolo si completa prima. Quello grande lascia più spazio per manovrare, il che aiuta ai livelli più alti.</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>&amp;Inizia la sfida </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>Vuoi il sonoro nel gioco?</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>Chi vincerà la Vexa?</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>Chi se ne importa?</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>Vincerà Linux?</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>Vincerà Garn Pellow?</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Opzioni di gioco</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>Riproduci il brano scelto</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>Ferma la musica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>Mostra i tasti del gioco</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Elenco dei brani</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>Dex Rattigan sul palco sotto i riflettori, con una chitarra elettrica</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>Poster: Dex Rattigan a grandi lettere, con una chitarra elettrica e un amplificatore</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>Vite: %1, livello %2 di %4, punti: %3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>Inizia il livello %2 di %3. %1</translation>
    </message>
    <message>
        <source>Life lost. %1</source>
        <translation>Vita persa. %1</translation>
    </message>
    <message>
        <source>Extra life. %1</source>
        <translation>Vita extra. %1</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>In pausa. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>Partita ripresa. %1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Partita finita. %1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>Tutti e %3 i livelli completati. Partita finita. %1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>La classifica è ancora vuota.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Classifica Top 10</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>Sei nella classifica Top 10! Inserisci il tuo nome per registrarlo…</translation>
    </message>
</context>
</TS>
