<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Lives: %1</source>
        <translation>Życia: %1</translation>
    </message>
    <message>
        <source>Level %1 of %2</source>
        <translation>Poziom %1 z %2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Wynik: %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported; the game needs a display of %2 bits or more.</source>
        <translation>głębia kolorów ekranu wynosząca %1 bitów nie jest obsługiwana; gra wymaga ekranu o głębi co najmniej %2 bitów.</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>nie znaleziono ekranu; uruchom grę z sesji pulpitu albo ustaw DISPLAY (na przykład DISPLAY=:0 zibo), by grać na działającym ekranie X.</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>nie można otworzyć ekranu DISPLAY=%1; uruchom grę z sesji pulpitu albo ustaw w DISPLAY działający ekran.</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>nie można otworzyć żadnego ekranu; uruchom grę z sesji pulpitu albo ustaw w DISPLAY działający ekran.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>nie udało się zapisać ustawień w %1: %2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>moduł dźwięku nie ma punktu wejścia</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>gra bez dźwięku: %1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>nie udało się otworzyć żadnego urządzenia dźwiękowego (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>jego plik blokady %1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>nie można utworzyć jego pliku blokady %1: %2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>nie można zablokować jego pliku blokady %1: %2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>inny program trzyma jego plik blokady %1 od %2 s</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>nie można utworzyć pliku tymczasowego w %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>nie można go zastąpić: %1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>ma ponad %1 wierszy</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>nie można do niego zapisywać: %1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>moduł dźwięku %1 należy do innej wersji gry</translation>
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
        <translation>Witaj w pomocy gry Zibo<byte value="xd"/>
<byte value="xd"/>
Ten ekran pomocy – F1<byte value="xd"/>
Ruch GobMana – Strzałki<byte value="xd"/>
Wyjście – Esc<byte value="xd"/>
Pauza – Pause lub P<byte value="xd"/>
Najlepsze wyniki – F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>Gratulacje! Zibo jest twój!</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan w sieci: www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio, w piątki: www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo to gra studia Brolk Works: www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan tworzy radosną, skoczną muzykę chiptune na starych układach dźwiękowych i domowej roboty syntezatorach. Wybierz utwór poniżej, by posłuchać jego muzyki do Zibo, albo posłuchaj, jak opowiada o komponowaniu, życiu w trasie i swojej cotygodniowej audycji radiowej.</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>Można też grać na padzie: krzyżak lub gałka steruje, Start pauzuje, Back kończy.</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      Wszystko o Zibo – wybieraj śmiało…</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>Auuuuuuuuuuuuć!</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>Dobra… dość już tych wygłupów!</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Rozmiar labiryntu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>Mały   (Rozdzielczość 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>Duży  (Rozdzielczość 1024 x 768 lub wyższa)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>Mały labirynt przechodzi się szybciej. Duży daje więcej miejsca na manewry, co pomaga na wyższych poziomach.</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>&amp;Rozpocznij walkę </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>Dźwięk w grze?</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>Kto zdobędzie tytuł Vexa?</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>Kogo to obchodzi?</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>Czy wygra Linux?</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>Czy wygra Garn Pellow?</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Opcje gry</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>Odtwórz wybrany utwór</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>Zatrzymaj muzykę</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>Pokazuje klawisze gry</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Lista utworów</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>Dex Rattigan na scenie w świetle reflektorów, z gitarą elektryczną</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>Plakat: Dex Rattigan wielkimi literami, z gitarą elektryczną i wzmacniaczem</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>Życia: %1, poziom %2 z %4, wynik: %3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>Zaczyna się poziom %2 z %3. %1</translation>
    </message>
    <message>
        <source>Life lost. %1</source>
        <translation>Utrata życia. %1</translation>
    </message>
    <message>
        <source>Extra life. %1</source>
        <translation>Dodatkowe życie. %1</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>Pauza. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>Wznowiono. %1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Koniec gry. %1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>Ukończono wszystkie %3 poziomów. Koniec gry. %1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>Nie ma jeszcze najlepszych wyników.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>10 najlepszych wyników</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>Jesteś w pierwszej dziesiątce! Wpisz swoje imię, by je zapisać…</translation>
    </message>
</context>
</TS>
