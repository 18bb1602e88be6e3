<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Lives: %1</source>
        <translation>ライフ：%1</translation>
    </message>
    <message>
        <source>Level %1 of %2</source>
        <translation>レベル %1/%2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>スコア：%1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported; the game needs a display of %2 bits or more.</source>
        <translation>ディスプレイの色深度 %1 ビットには対応していません。%2 ビット以上のディスプレイが必要です。</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>ディスプレイが見つかりません。デスクトップセッションからゲームを起動するか、DISPLAY を設定して（例: DISPLAY=:0 zibo）実行中の X ディスプレイでプレイしてください。</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>ディスプレイ DISPLAY=%1 を開けません。デスクトップセッションからゲームを起動するか、DISPLAY に実行中のディスプレイを設定してください。</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>ディスプレイを開けません。デスクトップセッションからゲームを起動するか、DISPLAY に実行中のディスプレイを設定してください。</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>設定を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>サウンドモジュールにエントリーポイントがありません</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>サウンドなしでプレイします: %1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>サウンドデバイスを開けませんでした（%1）</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>ロックファイル %1 が通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>ロックファイル %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>ロックファイル %1 をロックできません: %2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>別のプログラムがロックファイル %1 を %2 秒間保持しています</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>%1 に一時ファイルを作成できません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>置き換えられません: %1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>%1 行を超えています</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>%1 MB を超えています</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>書き込みできません: %1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>サウンドモジュール %1 は別のバージョンのゲームのものです</translation>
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
        <translation>Zibo ヘルプへようこそ<byte value="xd"/>
<byte value="xd"/>
このヘルプ画面 - F1<byte value="xd"/>
GobMan の移動 - 矢印キー<byte value="xd"/>
終了 - Esc<byte value="xd"/>
一時停止 - Pause または P<byte value="xd"/>
ハイスコアを見る - F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>おめでとう！Zibo を制覇しました！</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan のサイト：www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio 毎週金曜：www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo は Brolk Works のゲームです：www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan は古いサウンドチップと自作のシンセサイザーで、明るく弾むようなチップチューンを作っています。下の曲を選んで Zibo のための音楽を聴いたり、作曲のこと、ツアー生活、毎週のラジオ番組について語る彼の話を聴いたりできます。</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>パッド対応（Start：一時停止、Back：終了）</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      Zibo のすべて - 好きな曲をどうぞ……</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>いったぁぁぁぁぁぁい！</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>はいはい……もう遊びはそのくらいにして！</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>迷路の大きさ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>小   (解像度 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>大  (解像度 1024 x 768 以上)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>小さい迷路は短い時間でクリアできます。大きい迷路は動き回る余裕があり、高いレベルで役立ちます。</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>戦いを始める(&amp;S) </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>ゲーム中に音を鳴らしますか？</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>Vexa を制するのは誰？</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>どうでもいい？</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>Linux が勝つ？</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>Garn Pellow が勝つ？</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>ゲームオプション</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>選んだ曲を再生</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>音楽を停止</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>ゲームのキー操作を表示します</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>曲リスト</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>ライトを浴びてステージでエレキギターを弾く Dex Rattigan</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>ポスター：大きな文字の Dex Rattigan、エレキギターとアンプ</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>ライフ %1、レベル %2/%4、スコア %3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>レベル %2/%3 開始。%1</translation>
    </message>
    <message>
        <source>Life lost. %1</source>
        <translation>ライフを失いました。%1</translation>
    </message>
    <message>
        <source>Extra life. %1</source>
        <translation>エクストラライフ。%1</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>一時停止。%1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>再開。%1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>ゲームオーバー。%1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>全 %3 レベルクリア。ゲームオーバー。%1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>ハイスコアはまだありません。</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>ハイスコア トップ10</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>トップ10入りです！記録する名前を入力してください……</translation>
    </message>
</context>
</TS>
