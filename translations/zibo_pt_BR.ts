<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Fase %1 de %2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported; the game needs a display of %2 bits or more.</source>
        <translation>a profundidade de cor da tela, de %1 bits, não é suportada; o jogo precisa de uma tela de %2 bits ou mais.</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>nenhuma tela foi encontrada; inicie o jogo a partir de uma sessão de desktop ou defina DISPLAY (por exemplo, DISPLAY=:0 zibo) para jogar em uma tela X em execução.</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>não foi possível abrir a tela DISPLAY=%1; inicie o jogo a partir de uma sessão de desktop ou defina DISPLAY como uma tela em execução.</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>não foi possível abrir nenhuma tela; inicie o jogo a partir de uma sessão de desktop ou defina DISPLAY como uma tela em execução.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>não foi possível salvar as configurações em %1: %2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>o módulo de som não tem ponto de entrada</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>o jogo segue sem som: %1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>nenhum dispositivo de som pôde ser aberto (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>o arquivo de bloqueio %1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>não foi possível criar o arquivo de bloqueio %1: %2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>não foi possível travar o arquivo de bloqueio %1: %2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>outro programa mantém o arquivo de bloqueio %1 travado há %2 s</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>não foi possível criar um arquivo temporário em %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>não foi possível substituí-lo: %1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>tem mais de %1 linhas</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>não foi possível lê-lo: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>tem mais de %1 MB</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>não é possível gravar nele: %1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>o módulo de som %1 pertence a outra versão do jogo</translation>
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
        <translation>Bem-vindo à ajuda do Zibo<byte value="xd"/>
<byte value="xd"/>
Esta tela de ajuda - F1<byte value="xd"/>
Mover o GobMan - Setas<byte value="xd"/>
Sair - Esc<byte value="xd"/>
Pausar - Pause ou P<byte value="xd"/>
Ver recordes - F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>Parabéns! Você ganhou o Zibo!</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan na web: www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio, às sextas: www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo é um jogo da Brolk Works: www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan faz música chiptune alegre e saltitante em velhos chips de som e sintetizadores caseiros. Escolha uma faixa abaixo para ouvir a música dele para o Zibo, ou ouça-o falar sobre como a compôs, a vida na estrada e seu programa de rádio semanal.</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>Também com controle: direcional ou analógico move, Start pausa, Back sai.</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      Tudo sobre o Zibo - escolha à vontade…</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>Aaaaaaaaaaaai!</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>Tá bom… chega de brincadeira!</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Tamanho do labirinto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>Pequeno   (Resolução 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>Grande  (Resolução 1024 x 768 ou mais)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>O labirinto pequeno se completa mais rápido. O grande dá mais espaço para manobrar, o que ajuda nas fases mais avançadas.</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>&amp;Começar a luta </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>Quer som no jogo?</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>Quem vai ganhar a Vexa?</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>Quem se importa?</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>O Linux vai ganhar?</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>O Garn Pellow vai ganhar?</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Opções do jogo</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>Tocar a faixa escolhida</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>Parar a música</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>Mostra as teclas do jogo</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Lista de faixas</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>Dex Rattigan no palco sob as luzes, tocando guitarra</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>Pôster: Dex Rattigan em letras grandes, com uma guitarra e um amplificador</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>Vidas: %1, fase %2 de %4, pontos: %3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>Começa a fase %2 de %3. %1</translation>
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
        <translation>Pausado. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>Jogo retomado. %1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Fim de jogo. %1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>Você concluiu as %3 fases. Fim de jogo. %1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>Ainda não há recordes.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Top 10 de recordes</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>Você entrou no Top 10 de recordes! Digite seu nome para registrá-lo…</translation>
    </message>
</context>
</TS>
