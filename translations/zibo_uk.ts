<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Lives: %1</source>
        <translation>Життя: %1</translation>
    </message>
    <message>
        <source>Level %1 of %2</source>
        <translation>Рівень %1 з %2</translation>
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
        <translation>глибина кольору екрана %1 біт не підтримується; грі потрібен екран із глибиною %2 біт або більше.</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>екран не знайдено; запустіть гру із сеансу робочого столу або задайте DISPLAY (наприклад, DISPLAY=:0 zibo), щоб грати на запущеному X-сервері.</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>не вдається відкрити екран DISPLAY=%1; запустіть гру із сеансу робочого столу або вкажіть у DISPLAY запущений екран.</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>не вдається відкрити екран; запустіть гру із сеансу робочого столу або вкажіть у DISPLAY запущений екран.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>не вдалося зберегти налаштування в %1: %2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>звуковий модуль не має точки входу</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>гра без звуку: %1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>не вдалося відкрити звуковий пристрій (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>не вдається створити теку %1: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>його файл блокування %1 не є звичайним файлом</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>не вдається створити його файл блокування %1: %2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>не вдається заблокувати його файл блокування %1: %2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>інша програма утримує його файл блокування %1 уже %2 с</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>не вдається створити тимчасовий файл у %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>не вдається замінити його: %1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>у ньому понад %1 рядків</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>не вдається прочитати його: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>він більший за %1 МБ</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>запис у нього неможливий: %1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>звуковий модуль %1 належить до іншої версії гри</translation>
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
        <translation>Ласкаво просимо до довідки Zibo<byte value="xd"/>
<byte value="xd"/>
Ця довідка — F1<byte value="xd"/>
Керування GobMan — Стрілки<byte value="xd"/>
Вихід — Esc<byte value="xd"/>
Пауза — Pause або P<byte value="xd"/>
Таблиця рекордів — F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>Вітаємо! Ви виграли Zibo!</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan у мережі: www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio, щоп’ятниці: www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo — гра від Brolk Works: www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan пише яскраву, бадьору чиптюн-музику на старих звукових чипах і саморобних синтезаторах. Виберіть трек нижче, щоб послухати його музику для Zibo, або послухайте, як він розповідає про її створення, життя в турне та свою щотижневу радіопередачу.</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>Можна й з геймпадом: хрестовина чи стік — рух, Start — пауза, Back — вихід.</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      Усе про Zibo — обирайте трек…</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>Ооооооооооой!</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>Ну все… досить бавитися!</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Розмір лабіринту</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>Малий   (Роздільність 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>Великий  (Роздільність від 1024 x 768)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>Малий лабіринт можна пройти швидше. Зате у великому більше місця для маневру, а це допомагає на високих рівнях.</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>&amp;Почати бій </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>Увімкнути звук у грі?</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>Хто виграє Vexa?</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>Яка різниця?</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>Переможе Linux?</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>Переможе Garn Pellow?</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Налаштування гри</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>Відтворити вибраний трек</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>Зупинити музику</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>Показує клавіші гри</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Список треків</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>Dex Rattigan на сцені у світлі прожекторів, з електрогітарою</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>Афіша: Dex Rattigan великими літерами, з електрогітарою та підсилювачем</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>Життя: %1, рівень %2 з %4, очки: %3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>Починається рівень %2 з %3. %1</translation>
    </message>
    <message>
        <source>Life lost. %1</source>
        <translation>Життя втрачено. %1</translation>
    </message>
    <message>
        <source>Extra life. %1</source>
        <translation>Додаткове життя. %1</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>Пауза. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>Гра триває. %1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Гру закінчено. %1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>Усі %3 рівнів пройдено. Гру закінчено. %1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>Рекордів поки немає.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Топ-10 рекордів</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>Ви потрапили до десятки рекордів! Введіть своє ім’я для запису…</translation>
    </message>
</context>
</TS>
