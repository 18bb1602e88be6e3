<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Lives: %1</source>
        <translation>Vies&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level %1 of %2</source>
        <translation>Niveau %1 sur %2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported; the game needs a display of %2 bits or more.</source>
        <translation>la profondeur de couleur de l’écran, %1 bits, n’est pas prise en charge&#xa0;; le jeu a besoin d’un écran de %2 bits ou plus.</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>aucun écran n’a été trouvé&#xa0;; lancez le jeu depuis une session de bureau, ou définissez DISPLAY (par exemple DISPLAY=:0 zibo) pour jouer sur un écran X en marche.</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>impossible d’ouvrir l’écran DISPLAY=%1&#xa0;; lancez le jeu depuis une session de bureau, ou donnez à DISPLAY un écran en marche.</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>impossible d’ouvrir un écran&#xa0;; lancez le jeu depuis une session de bureau, ou donnez à DISPLAY un écran en marche.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>impossible d’enregistrer les réglages dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>le module de son n’a pas de point d’entrée</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>le jeu continue sans son&#xa0;: %1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>aucun périphérique audio n’a pu être ouvert (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>son fichier verrou %1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>impossible de créer son fichier verrou %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>impossible de verrouiller son fichier verrou %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>un autre programme bloque son fichier verrou %1 depuis %2 s</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>impossible de créer un fichier temporaire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>impossible de le remplacer&#xa0;: %1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>il compte plus de %1 lignes</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>impossible de le lire&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>il n’est pas accessible en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>le module de son %1 appartient à une autre version du jeu</translation>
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
        <translation>Bienvenue dans l’aide de Zibo<byte value="xd"/>
<byte value="xd"/>
Cet écran d’aide – F1<byte value="xd"/>
Déplacer GobMan – Flèches<byte value="xd"/>
Quitter – Échap<byte value="xd"/>
Pause – Pause ou P<byte value="xd"/>
Meilleurs scores – F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>Félicitations&#xa0;! Vous avez gagné le Zibo&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan sur le web&#xa0;: www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio, le vendredi&#xa0;: www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo est un jeu Brolk Works&#xa0;: www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan compose une musique chiptune vive et sautillante sur de vieilles puces sonores et des synthétiseurs faits maison. Choisissez un morceau ci-dessous pour écouter sa musique pour Zibo, ou écoutez-le parler de sa composition, de la vie en tournée et de son émission de radio hebdomadaire.</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>Aussi à la manette&#xa0;: croix ou stick pour diriger, Start met en pause, Back quitte.</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      Tout sur Zibo – faites votre choix…</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>Aaaaaaaaaaaaïe&#xa0;!</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>Bon… vous avez assez fait l’andouille&#xa0;!</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Taille du labyrinthe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>Petit   (Résolution 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>Grand  (Résolution 1024 x 768 ou plus)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>On termine plus vite le petit labyrinthe. Le grand laisse plus de place pour manœuvrer, ce qui aide dans les niveaux avancés.</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>&amp;Lancer le combat </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>Du son pendant le jeu&#xa0;?</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>Qui gagnera la Vexa&#xa0;?</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>Qu’importe&#xa0;?</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>Linux va-t-il gagner&#xa0;?</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>Garn Pellow va-t-il gagner&#xa0;?</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Options du jeu</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>Écouter le morceau choisi</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>Arrêter la musique</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>Affiche les touches du jeu</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Liste des morceaux</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>Dex Rattigan sur scène sous les projecteurs, à la guitare électrique</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>Affiche&#xa0;: Dex Rattigan en grandes lettres, avec une guitare électrique et un ampli</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>Vies&#xa0;: %1, niveau %2 sur %4, score&#xa0;: %3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>Le niveau %2 sur %3 commence. %1</translation>
    </message>
    <message>
        <source>Life lost. %1</source>
        <translation>Vie perdue. %1</translation>
    </message>
    <message>
        <source>Extra life. %1</source>
        <translation>Vie supplémentaire. %1</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>Pause. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>Reprise. %1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Partie terminée. %1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>Les %3 niveaux sont réussis. Partie terminée. %1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>Aucun meilleur score pour le moment.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Top 10 des scores</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>Vous êtes dans le Top 10&#xa0;! Entrez votre nom pour l’enregistrer…</translation>
    </message>
</context>
</TS>
