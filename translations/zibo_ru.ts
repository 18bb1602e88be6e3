<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Lives: %1</source>
        <translation>Жизни: %1</translation>
    </message>
    <message>
        <source>Level %1 of %2</source>
        <translation>Уровень %1 из %2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Очки: %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported; the game needs a display of %2 bits or more.</source>
        <translation>глубина цвета экрана %1 бит не поддерживается; игре нужен экран с глубиной %2 бит или больше.</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>экран не найден; запустите игру из сеанса рабочего стола или задайте DISPLAY (например, DISPLAY=:0 zibo), чтобы играть на работающем X-сервере.</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>не удаётся открыть экран DISPLAY=%1; запустите игру из сеанса рабочего стола или укажите в DISPLAY работающий экран.</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>не удаётся открыть экран; запустите игру из сеанса рабочего стола или укажите в DISPLAY работающий экран.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>не удалось сохранить настройки в %1: %2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>у звукового модуля нет точки входа</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>игра без звука: %1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>не удалось открыть звуковое устройство (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>его файл блокировки %1 не является обычным файлом</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>не удаётся создать его файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>не удаётся заблокировать его файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>другая программа удерживает его файл блокировки %1 уже %2 с</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>не удаётся создать временный файл в %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>не удаётся заменить его: %1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>в нём больше %1 строк</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>не удаётся прочитать его: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>он больше %1 МБ</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>запись в него невозможна: %1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>звуковой модуль %1 относится к другой версии игры</translation>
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
        <translation>Добро пожаловать в справку Zibo<byte value="xd"/>
<byte value="xd"/>
Эта справка — F1<byte value="xd"/>
Управление GobMan — Стрелки<byte value="xd"/>
Выход — Esc<byte value="xd"/>
Пауза — Pause или P<byte value="xd"/>
Таблица рекордов — F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>Поздравляем! Вы выиграли Zibo!</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan в сети: www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio, по пятницам: www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo — игра от Brolk Works: www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan пишет яркую, задорную чиптюн-музыку на старых звуковых чипах и самодельных синтезаторах. Выберите трек ниже, чтобы послушать его музыку для Zibo, или послушайте, как он рассказывает о её создании, о жизни в турне и о своей еженедельной радиопередаче.</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>Можно и с геймпадом: крестовина или стик — движение, Start — пауза, Back — выход.</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      Всё о Zibo — выбирайте трек…</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>Ооооооооооой!</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>Ну всё… хватит баловаться!</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Размер лабиринта</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>Малый   (Разрешение 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>Большой  (Разрешение от 1024 x 768)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>Малый лабиринт проходится быстрее. Зато в большом больше места для манёвра, а это помогает на высоких уровнях.</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>&amp;Начать бой </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>Включить звук в игре?</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>Кто выиграет Vexa?</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>Какая разница?</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>Победит Linux?</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>Победит Garn Pellow?</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Настройки игры</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>Воспроизвести выбранный трек</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>Остановить музыку</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>Показывает клавиши игры</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Список треков</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>Dex Rattigan на сцене в свете софитов, с электрогитарой</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>Афиша: Dex Rattigan крупными буквами, с электрогитарой и усилителем</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>Жизни: %1, уровень %2 из %4, очки: %3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>Начинается уровень %2 из %3. %1</translation>
    </message>
    <message>
        <source>Life lost. %1</source>
        <translation>Жизнь потеряна. %1</translation>
    </message>
    <message>
        <source>Extra life. %1</source>
        <translation>Дополнительная жизнь. %1</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>Пауза. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>Игра продолжается. %1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Игра окончена. %1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>Все %3 уровней пройдены. Игра окончена. %1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>Рекордов пока нет.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Топ-10 рекордов</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>Вы попали в десятку рекордов! Введите своё имя для записи…</translation>
    </message>
</context>
</TS>
