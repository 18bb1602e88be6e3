<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Lives: %1</source>
        <translation>生命：%1</translation>
    </message>
    <message>
        <source>Level %1 of %2</source>
        <translation>关卡 %1/%2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>得分：%1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported; the game needs a display of %2 bits or more.</source>
        <translation>不支持显示器的 %1 位色深；游戏需要 %2 位或更高色深的显示器。</translation>
    </message>
    <message>
        <source>no display was found; start the game from a desktop session, or set DISPLAY (such as DISPLAY=:0 zibo) to play on a running X display.</source>
        <translation>未找到显示器；请从桌面会话中启动游戏，或设置 DISPLAY（例如 DISPLAY=:0 zibo）以在运行中的 X 显示器上游戏。</translation>
    </message>
    <message>
        <source>no display could be opened at DISPLAY=%1; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>无法打开显示器 DISPLAY=%1；请从桌面会话中启动游戏，或将 DISPLAY 设为正在运行的显示器。</translation>
    </message>
    <message>
        <source>no display could be opened; start the game from a desktop session, or set DISPLAY to a display that is running.</source>
        <translation>无法打开显示器；请从桌面会话中启动游戏，或将 DISPLAY 设为正在运行的显示器。</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>the settings could not be saved to %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
    <message>
        <source>the sound module has no entry point</source>
        <translation>声音模块没有入口点</translation>
    </message>
    <message>
        <source>playing without sound: %1</source>
        <translation>将在无声状态下运行：%1</translation>
    </message>
    <message>
        <source>no sound device could be opened (%1)</source>
        <translation>无法打开任何声音设备（%1）</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>其锁文件 %1 不是普通文件</translation>
    </message>
    <message>
        <source>cannot create its lock file %1: %2</source>
        <translation>无法创建其锁文件 %1：%2</translation>
    </message>
    <message>
        <source>cannot lock its lock file %1: %2</source>
        <translation>无法锁定其锁文件 %1：%2</translation>
    </message>
    <message>
        <source>another program has held its lock file %1 for %2 seconds</source>
        <translation>另一个程序已占用其锁文件 %1 达 %2 秒</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>无法在 %1 中创建临时文件：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>无法替换该文件：%1</translation>
    </message>
    <message>
        <source>it holds more than %1 lines</source>
        <translation>该文件超过 %1 行</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>无法读取该文件：%1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>该文件不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>该文件大于 %1 MB</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>该文件不可写：%1</translation>
    </message>
    <message>
        <source>the sound module %1 belongs to another version of the game</source>
        <translation>声音模块 %1 属于另一个版本的游戏</translation>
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
        <translation>欢迎使用 Zibo 帮助<byte value="xd"/>
<byte value="xd"/>
本帮助界面 - F1<byte value="xd"/>
移动 GobMan - 方向键<byte value="xd"/>
退出 - Esc<byte value="xd"/>
暂停 - Pause 或 P<byte value="xd"/>
查看高分榜 - F3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! You won the Zibo!</source>
        <translation>恭喜！你赢得了 Zibo！</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Dex Rattigan on the web: www.example.com/dexrattigan</source>
        <translation>Dex Rattigan 的网站：www.example.com/dexrattigan</translation>
    </message>
    <message>
        <source>Tiny Machines Radio, Fridays: www.example.org/tinymachines</source>
        <translation>Tiny Machines Radio 每周五：www.example.org/tinymachines</translation>
    </message>
    <message>
        <source>Zibo is a Brolk Works game: www.example.net</source>
        <translation>Zibo 是 Brolk Works 出品的游戏：www.example.net</translation>
    </message>
    <message>
        <source>Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade synthesizers. Pick a track below to hear his music for Zibo, or listen in as he talks about writing it, life on the road and his weekly radio show.</source>
        <translation>Dex Rattigan 用老式音源芯片和自制合成器创作明快跳跃的芯片音乐。在下方选一首曲目，聆听他为 Zibo 创作的音乐，或者听他聊聊创作过程、巡演生活和他每周的电台节目。</translation>
    </message>
    <message>
        <source>A gamepad plays too: the D-pad or the stick steers, Start pauses, Back quits.</source>
        <translation>也可以用手柄：十字键或摇杆移动，Start 暂停，Back 退出。</translation>
    </message>
    <message>
        <source>      Hear all about Zibo - select your poison...</source>
        <translation>      关于 Zibo 的一切——随意挑选……</translation>
    </message>
    <message>
        <source>Oooooooooooooch!</source>
        <translation>哎哟哟哟哟哟哟！</translation>
    </message>
    <message>
        <source>OK... that&apos;s about enough of your play&apos;n around!</source>
        <translation>好啦……别再瞎闹了！</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>迷宫大小</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Small   (Resolution 800 x 600)</source>
        <translation>小   (分辨率 800 x 600)</translation>
    </message>
    <message>
        <source>Large  (Resolution 1024 x 768 and higher)</source>
        <translation>大  (分辨率 1024 x 768 及以上)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>小迷宫用时更短。大迷宫则有更多周旋空间，在高难度关卡中很有帮助。</translation>
    </message>
    <message>
        <source>&amp;Start the Fight </source>
        <translation>开始战斗(&amp;S) </translation>
    </message>
    <message>
        <source>Want sound within the game?</source>
        <translation>游戏中要开启声音吗？</translation>
    </message>
    <message>
        <source>Who will win the Vexa?</source>
        <translation>谁会赢得 Vexa？</translation>
    </message>
    <message>
        <source>Who cares?</source>
        <translation>谁在乎？</translation>
    </message>
    <message>
        <source>Will Linux Win?</source>
        <translation>Linux 会赢吗？</translation>
    </message>
    <message>
        <source>Will Garn Pellow Win?</source>
        <translation>Garn Pellow 会赢吗？</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>游戏选项</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>Play the chosen track</source>
        <translation>播放所选曲目</translation>
    </message>
    <message>
        <source>Stop the music</source>
        <translation>停止音乐</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Shows the keys of the game</source>
        <translation>显示游戏按键</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>曲目列表</translation>
    </message>
    <message>
        <source>Dex Rattigan on stage under the lights, playing an electric guitar</source>
        <translation>Dex Rattigan 在舞台灯光下弹奏电吉他</translation>
    </message>
    <message>
        <source>Poster: Dex Rattigan in big letters, with an electric guitar and an amplifier</source>
        <translation>海报：大字写着 Dex Rattigan，配有电吉他和音箱</translation>
    </message>
    <message>
        <source>Lives: %1, level %2 of %4, score: %3</source>
        <translation>生命：%1，关卡 %2/%4，得分：%3</translation>
    </message>
    <message>
        <source>Level %2 of %3 begins. %1</source>
        <translation>第 %2 关（共 %3 关）开始。%1</translation>
    </message>
    <message>
        <source>Life lost. %1</source>
        <translation>失去一条命。%1</translation>
    </message>
    <message>
        <source>Extra life. %1</source>
        <translation>奖励一条命。%1</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>已暂停。%1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <translation>继续游戏。%1</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>游戏结束。%1</translation>
    </message>
    <message>
        <source>All %3 levels cleared. Game over. %1</source>
        <translation>%3 关全部通过。游戏结束。%1</translation>
    </message>
</context>
<context>
    <name>Top 10</name>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>目前还没有高分记录。</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>高分榜前 10 名</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>你进入了前 10 名！请输入你的名字以便记录……</translation>
    </message>
</context>
</TS>
