<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Lives: %1</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>Level %1 of %2</source>
        <translation>Nivel %1 de %2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported; the game needs a display of %2 bits or more.</source>
        <translation>la profundidad de color de la pantalla, de %1 bits, no es compatible; el juego necesita una pantalla de %2 bits o más.</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>no se encontró ninguna pantalla; inicia el juego desde una sesión de escritorio o define DISPLAY (por ejemplo, DISPLAY=:0 zibo) para jugar en una pantalla X en marcha.</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>no se pudo abrir la pantalla DISPLAY=%1; inicia el juego desde una sesión de escritorio o asigna a DISPLAY una pantalla en marcha.</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>no se pudo abrir ninguna pantalla; inicia el juego desde una sesión de escritorio o asigna a DISPLAY una pantalla en marcha.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>no se pudo guardar la configuración en %1: %2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>el módulo de sonido no tiene punto de entrada</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>se juega sin sonido: %1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>no se pudo abrir ningún dispositivo de sonido (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>su archivo de bloqueo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>no se puede crear su archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>no se puede bloquear su archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>otro programa retiene su archivo de bloqueo %1 desde hace %2 s</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>no se puede crear un archivo temporal en %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>no se puede reemplazar: %1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>tiene más de %1 líneas</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>no se puede escribir en él: %1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>el módulo de sonido %1 pertenece a otra versión del juego</translation>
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
        <translation>Bienvenido a la ayuda de Zibo<byte value="xd"/>
<byte value="xd"/>
Esta ayuda - F1<byte value="xd"/>
Mover a GobMan - Teclas de flecha<byte value="xd"/>
Salir - Esc<byte value="xd"/>
Pausa - Pausa o P<byte value="xd"/>
Ver las mejores puntuaciones - F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>¡Enhorabuena! ¡Has ganado el Zibo!</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan en la web: www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio, los viernes: www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo es un juego de Brolk Works: www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan compone música chiptune alegre y saltarina con viejos chips de sonido y sintetizadores caseros. Elige una pista abajo para escuchar su música para Zibo, o escúchalo hablar de cómo la compuso, de la vida de gira y de su programa semanal de radio.</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>También con mando: la cruceta o el stick mueven, Start pausa, Back sale.</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      Todo sobre Zibo - elige a tu gusto…</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>¡Aaaaaaaaaaaay!</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>Vale… ¡ya basta de hacer el tonto!</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Tamaño del laberinto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>Pequeño   (Resolución 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>Grande  (Resolución 1024 x 768 o más)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>El laberinto pequeño se completa antes. El grande, en cambio, deja más espacio para maniobrar, algo útil en los niveles altos.</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>&amp;Empezar la lucha </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>¿Quieres sonido en el juego?</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>¿Quién ganará la Vexa?</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>¿A quién le importa?</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>¿Ganará Linux?</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>¿Ganará Garn Pellow?</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Opciones del juego</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>Reproducir la pista elegida</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>Detener la música</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>Muestra las teclas del juego</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Lista de pistas</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>Dex Rattigan en el escenario bajo los focos, tocando una guitarra eléctrica</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>Póster: Dex Rattigan en letras grandes, con una guitarra eléctrica y un amplificador</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>Vidas: %1, nivel %2 de %4, puntos: %3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>Empieza el nivel %2 de %3. %1</translation>
    </message>
    <message>
        <source>Life lost. %1</source>
        <translation>Vida perdida. %1</translation>
    </message>
    <message>
        <source>Extra life. %1</source>
        <translation>Vida extra. %1</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>En pausa. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>Partida reanudada. %1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Fin de la partida. %1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>Has superado los %3 niveles. Fin de la partida. %1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>Todavía no hay mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Las 10 mejores puntuaciones</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>¡Estás en el Top 10! Escribe tu nombre para guardarlo…</translation>
    </message>
</context>
</TS>
