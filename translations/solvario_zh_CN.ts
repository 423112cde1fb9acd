<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>保存完成后 Solvario 会立即退出。现在退出，这些回答就会丢失。</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>退出并丢弃回答(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>As&amp;k to:</source>
        <translation>题型(&amp;K):</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>找琴键</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>说音名</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>听音找键</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>题型</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>听音</translation>
    </message>
    <message>
        <source>&amp;Practise:</source>
        <translation>练习内容(&amp;P):</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>练习内容</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>谱表(&amp;S):</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>高音谱表</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>低音谱表</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>谱表</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>加线(&amp;L):</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>最多 1 条</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>最多 2 条</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>最多 3 条</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>最多 4 条</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>加线</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>变音记号(&amp;I):</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>升号</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>降号</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>升号和降号</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>变音记号</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>调号(&amp;Y):</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>调号</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>选择音符(&amp;C)...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>在大谱表或键盘上选择要练习的音符</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>每轮长度(&amp;E):</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>每轮长度</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>单个音</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>音组(&amp;U):</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>一次出现的音数</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>目标(&amp;G):</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>退回一级(&amp;B)</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>跳到下一级(&amp;H)</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>在掌握本级之前进入下一级</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1起始音</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1结束音</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>高音谱表从(&amp;F):</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>低音谱表从(&amp;M):</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>无法使用“听音找键”。%1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>%n 个升号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>%n 个降号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <comment>round length</comment>
        <translation>
            <numerusform>%n 个音</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes in a row</source>
        <translation>
            <numerusform>连续 %n 个音</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>已选 %n 个音</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>音符或音程(&amp;V):</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>和声音程</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>旋律音程（上行）</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>旋律音程（下行）</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>所有音程</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>音符或音程</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>三和弦</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>七和弦</translation>
    </message>
</context>
<context>
    <name>ChordButtons</name>
    <message>
        <source>Major</source>
        <translation>大三和弦</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>小三和弦</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>减三和弦</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>增三和弦</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>属七和弦</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>大七和弦</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>小七和弦</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>半减七和弦</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>减七和弦</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>原位</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>第一转位</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>第二转位</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>第三转位</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a chord&apos;s quality, its position</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1（按 %2）</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 无法打开窗口：找不到显示器（未设置 DISPLAY 和 WAYLAND_DISPLAY）。
请在桌面会话中启动 %1，或用 QT_QPA_PLATFORM 选择一个 Qt 平台。</translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation>用时与速度</translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation>要找的音</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>再听一遍(&amp;R)</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>再听一遍这个音（Enter）</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>电脑按键</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>本轮结束</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>答错的音</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>再来一次(&amp;A)</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>同样的音再来一次，顺序不同</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>新一轮(&amp;N)</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>新的音，你觉得难的会出现得更多</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>要听的音</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1，MIDI %2</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>请说出这个音的名字。</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>请在钢琴上找到你听到的音。</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>请在钢琴上找到这个音。</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>正确：%1。</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>找到了：%1。</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>不对：你说的是 %1。它的琴键已在钢琴上标出。</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>不对：你说的是 %1。再试一次。</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>不对：你弹的是 %1。正确的琴键已在钢琴上标出。</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>不对：你弹的是 %1。再试一次。</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>一个都没错，真棒！</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>答错：%1。</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>按这些选择没有可练习的音：请选择一些音，或换一种选择。</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>正在读取练习记录...</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>没有音</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>电脑按键弹奏 %1 到 %2；Page Up 和 Page Down 可以移动它们。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%1 个音中答对 %n 个，每个音用时中位数 %2 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%1 个音中答对 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>本轮结束：%1 个音中答对 %n 个，每个音用时中位数 %2 秒。</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>把点击过的琴键作为答案提交（Enter）</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>要听的音程</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>请说出你听到的音程。</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>请说出这个音程的名字。</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>请在钢琴上依次弹出这些音。用鼠标时，依次点击它们，然后点“提交”（Enter）。</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>请在钢琴上同时弹出这些音。用鼠标时，逐个点击，然后点“提交”（Enter）。</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>已点击：%1。全部点完后点“提交”（Enter）。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>请在钢琴上弹出你听到的和弦。用鼠标时，逐个点击每个音，然后点“提交”（Enter）。</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>请说出这个和弦的名字。</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>不是这个和弦。再试一次。</translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message>
        <source>Unison</source>
        <translation>纯一度</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>小二度</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>大二度</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>小三度</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>大三度</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>纯四度</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>三全音</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>纯五度</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>小六度</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>大六度</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>小七度</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>大七度</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>纯八度</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1大三和弦</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1小三和弦</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1减三和弦</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1增三和弦</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1，第一转位</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1，第二转位</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1，第三转位</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n 个八度</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1加一个八度</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1加 %n 个八度</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>three or more keys held that make no chord known</comment>
        <translation>
            <numerusform>%n 个音</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>主题</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>无法显示帮助文件 %1：%2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>它不是帮助集合。</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>无法在 %1 中创建副本。</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>其中的 %1 部分缺失或已损坏。</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>没有这个文件。</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>无法读取。</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>无法显示帮助目录。此项目没有关联的帮助。</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation>高音谱表</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>低音谱表</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>高音谱表：中央 C 在下加一线</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>低音谱表：中央 C 在上加一线</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>高八度演奏</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>低八度演奏</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>高两个八度演奏</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>低两个八度演奏</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>高三个八度演奏</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>低三个八度演奏</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>谱表上方：实际音高比记谱高</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>谱表下方：实际音高比记谱低</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>第 1 级：中央 C、高音谱表的 G 和低音谱表的 F</translation>
    </message>
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>第 2 级：上下各一个八度的 C</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Solvario 帮助</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>输入关键词</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>查找关键词</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>无法显示帮助文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>你的练习记录（%1）正被另一个程序使用。</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>存放练习记录（%1）的磁盘已满。</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>无法读取你的练习记录（%1）：它已损坏或不是练习记录，而且也无法把它移到一边。</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>你的练习记录（%1）是由更新版本的 Solvario 写入的；将保持原样。</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>无法写入你的练习记录（%1）%2。</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>无法打开你的练习记录（%1）%2。</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>练习记录应在的位置（%1）是一个文件夹。</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>你的练习记录（%1）是指向 %2 的链接，而那不是一个文件。</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>练习记录应在的位置（%1）是一个设备或其他特殊文件，而不是普通文件。</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>缺少 Qt 的 SQLite 驱动（Debian 软件包 libqt6sql6-sqlite）。</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>无法使用你的练习记录（%1）%2。</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>本次练习的回答将不会保存。</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>你的练习记录已损坏，已另存为 %1。从本次练习开始新的记录。</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>你的练习记录正被另一个程序使用。</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>存放练习记录的磁盘已满。</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>无法写入你的练习记录%1。</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>未能写入你的练习记录%1。</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>你的练习记录（%1）在写入时发现已损坏。</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>有 %n 个练习回答等待保存：另一个程序正在使用练习记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>有 %n 个练习回答等待保存：磁盘已满。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>有 %n 个练习回答等待保存：无法写入练习记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>有 %n 个练习回答等待保存：无法使用练习记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>有 %n 个回答尚未保存；Solvario 打开期间会继续尝试。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>本次练习有 %n 个回答未保存，之后的回答也不会保存。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>其中有另一个程序的表</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>没有声音：没有可用的音色库。请安装 timgm6mb-soundfont。</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>没有声音：缺少声音模块。请重新安装 Solvario。</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>没有声音：没有音频服务器。请启动 PulseAudio 或 PipeWire。</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>没有 MIDI 输入：缺少 MIDI 模块。请重新安装 Solvario。</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>没有 MIDI 输入：没有 MIDI 系统。请加载 snd-seq 或启动 JACK。</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>声音仍在加载。</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>找不到音色库 %1；请在设置中选择其他音色库。</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 不是可用的音色库；请在设置中选择其他音色库。</translation>
    </message>
</context>
<context>
    <name>IntervalButtons</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1（按 %2）</translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation>延音踏板已踩下；%1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>已标出中央 C；%1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>钢琴键盘</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>没有 MIDI 输入：无法加载 MIDI 模块（%1）。请连同 MIDI 模块重新安装 Solvario。</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>没有 MIDI 输入：ALSA 音序器和 JACK 都没有运行（%1）。要用 MIDI 键盘弹奏，请加载内核模块 snd-seq 或启动 JACK。</translation>
    </message>
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>没有 MIDI 输入：JACK 服务器已停止。要用 MIDI 键盘弹奏，请重新启动它。</translation>
    </message>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>无法连接 MIDI 键盘 %1（%2）；正在重试。</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>无法连接 MIDI 源 %1（%2）；正在重试。</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>有 %n 条 MIDI 消息到达得太快，来不及读取，已经丢失。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>升号</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>升号：然后输入字母（按 # 或 +）</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>降号</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>降号：然后输入字母（按 -）</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1（按 %2 或 %3）</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>%1, MIDI %2</source>
        <comment>a note named, then its number</comment>
        <translation>%1，MIDI %2</translation>
    </message>
</context>
<context>
    <name>NotePicker</name>
    <message>
        <source>Pick notes</source>
        <translation>选择音符</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>单击谱表上的位置或一个琴键来选择它的音；再单击一次取消选择。</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>在谱表上选的音</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>在琴键上选的音</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>已选的音</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>还没有选择音。</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>已选：%1。</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>（第 %1 八度）</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>音：%1（第 %2 八度）</translation>
    </message>
    <message>
        <source>Midi Note: %1</source>
        <translation>MIDI 音符：%1</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Goal met: %1.</source>
        <translation>达到目标：%1。</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>这次没有达到目标：%1。</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>已掌握第 %1 级！下一轮进入第 %2 级：%3。</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>正在练习：%1。</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>正在练习音程：%1。</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>正在练习和弦：%1。</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>无法创建它的文件夹</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>当前进度</translation>
    </message>
    <message>
        <source>History</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>回答未保存</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>选择待生效</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>新的选择从下一轮开始生效。</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>现在开始(&amp;W)</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>在此结束本轮（回答会保留），并按新的选择开始一轮</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation>高音谱表</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>低音谱表</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>高音和低音谱表</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>，升号</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>，降号</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>，升号和降号</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>，高音谱表 %1 到 %2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>，低音谱表 %1 到 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation>中央 C、高音谱表的 %1 和低音谱表的 %2</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>上下各一个八度的 C，%1 和 %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>中央 C 旁边的音，%1 和 %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>%1 和 %2 旁边的音</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>两行谱表的每条线和每个间</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>上下各一条加线</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>两条加线</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>升号音</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>降号音</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>三条加线</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>四条加线：整个大谱表</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>第 %1 级（共 %2 级）：%3。</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>下一级：%1。</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>这是最后一级。</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>，%1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>第 %1 级：%2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>，没有加线</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>标志音</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>中央 C 和它的邻音</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>线</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>间</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>按级别循序渐进</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>每行谱表的音域</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>已选的音</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>标志音：C、高音谱表的 G、低音谱表的 F</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>加线</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>正确率 %1%</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>用时 %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>，每分钟 %1 个音</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>，正确率 %1%</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation>（目标：%1）</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>，按调号，并有带还原号和升号的调外音</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>，按调号，并有带还原号和降号的调外音</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>，按调号，并有带还原号、升号和降号的调外音</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>，按调号</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1（高音谱表）</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1（低音谱表）</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>已掌握 %1 个音中的 %n 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>，最多 %n 条加线</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>已选 %n 个音</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>最多 %n 条加线</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>每分钟 %n 个音</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1（%2 到 %3）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>二度到五度的和声音程</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>二度到五度的旋律音程（上行和下行）</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>六度到八度的和声音程</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>六度到八度的旋律音程（上行和下行）</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>原位的大三和弦和小三和弦</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>减三和弦和增三和弦</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>三和弦的转位</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>原位的七和弦</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>七和弦的转位</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>已掌握 %1 种音程中的 %n 种。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>已掌握 %1 种和弦中的 %n 种。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>练习(&amp;D)</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>进度(&amp;O)</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>最近 %n 天没有找到音</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Answers shown</source>
        <translation>显示的回答</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>显示回答(&amp;W):</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>题型</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>第一次就按对(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>找到所用时间(&amp;T)</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>按琴键的进度</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>按谱表位置的进度</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>每分钟找到的音，逐日</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>全部回答</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>说音名的回答。</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>听音找琴键的回答。</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>找琴键的回答。</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>绿色：一秒内找到；黄色：三秒；红色：五秒或更久。没有颜色的琴键和音在这里没有回答。</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>绿色：总是第一次就按对；黄色：一半时候；红色：从未。没有颜色的琴键和音在这里没有回答。</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>这里还没有回答。</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>最弱：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>最常见：%1。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>各级进度：%1。</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>所选的音，最近 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>第一次就按对：问到的 %n 个音中有 %1 个（%2）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>把 %2 说成 %1（%n 次）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>把 %2 弹成 %1（%n 次）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>本次练习有 %n 个回答未保存，这里没有计入。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>第 %1 级（%2 个音中已掌握 %n 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>二度</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>三度</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>四度</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>三全音</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>五度</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>六度</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>七度</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>八度</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1：第一次就答对 %2（共问 %n 次）</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>音程：%1。</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>大三和弦</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>小三和弦</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>减三和弦</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>增三和弦</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>属七和弦</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>大七和弦</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>小七和弦</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>半减七和弦</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>减七和弦</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>和弦：%1。</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>第 %1 级（%2 种音程中已掌握 %n 种）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>第 %1 级（%2 种和弦中已掌握 %n 种）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>以普通优先级（内核拒绝了实时优先级：%1；RealtimeKit：%2）</translation>
    </message>
    <message>
        <source>it grants no real-time priority</source>
        <translation>它不授予实时优先级</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>无法设置它要求的时间限制（%1 µs）</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>以 RealtimeKit 给予的实时优先级 %1</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>运行时错误“%1”：

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>无效的过程调用或参数</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>下标越界</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>无效的属性值</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>对象不支持此属性或方法</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>索引超出范围</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>应用程序定义或对象定义的错误</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>设置未保存：设置文件是只读的。请使其可写。</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>设置未保存：设置文件的位置上有别的东西。请将其移走。</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>设置未保存：无法写入设置文件夹。请使其可写。</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>设置未保存：无法写入设置文件。请检查磁盘。</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1：%2。您的更改仍然有效，一旦文件可以写入就会保存：在您下次更改时，或在 %3 关闭时。</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>声音已关闭：无法加载声音模块（%1）。请连同声音模块重新安装 Solvario。</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>声音已关闭：%1 处没有音色库。请安装 timgm6mb-soundfont 软件包，或把 SOLVARIO_SOUNDFONT 设为一个 .sf2 文件。</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>声音已关闭：%1 不是可用的音色库（%2）。请安装 timgm6mb-soundfont 软件包，或把 SOLVARIO_SOUNDFONT 设为一个 .sf2 文件。</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>声音已关闭：没有音频输出（%1）。请启动 PulseAudio 或 PipeWire，或连接一个音频设备；声音会自动恢复。</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>现在通过 %1 发声。</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>声音已关闭：音频输出消失了（%1）。</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>高音谱表</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>低音谱表</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>没有音</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>超出范围</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>第一</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>第二</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>第三</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>第四</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>第五</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>第一</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>第二</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>第三</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>第四</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>一</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>二</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>三</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>四</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>在%1线上</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>在%1间</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>紧贴谱表上方</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>紧贴谱表下方</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>在上加%1线上</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>在下加%1线上</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>在上加%1线的上方</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>在下加%1线的下方</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>，高八度演奏</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>，低八度演奏</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>，高两个八度演奏</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>，低两个八度演奏</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>，高三个八度演奏</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>，低三个八度演奏</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1，超出范围（太高）</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1，超出范围（太低）</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>未显示任何音</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a note, then where it sits on the staff</comment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>StaffSpelling</name>
    <message>
        <source>Write black keys as &amp;sharps</source>
        <translation>黑键用升号记写(&amp;S)</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>黑键用降号记写(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences, one after the other: a space between them, or none where the language puts none (Japanese, Chinese).</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message>
        <source>Help cannot be shown: the help viewer %1 is missing. Reinstall Solvario to bring it back.</source>
        <translation>无法显示帮助：缺少帮助查看器 %1。请重新安装 Solvario 以恢复它。</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>无法显示帮助：无法启动帮助查看器 %1。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>用鼠标弹奏钢琴键盘。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>程序图标</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>许可证：GNU GPL 第 3 版或更高版本</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>练习(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>搜索帮助(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>音和八度</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>MIDI 音符</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>MIDI 音符编号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>三角钢琴</translation>
    </message>
    <message>
        <source>Interval or chord held</source>
        <translation>按住的音程或和弦</translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation>MIDI 输入</translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation>用这些 MIDI 源弹奏钢琴(&amp;P):</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>MIDI 源</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>MIDI 键盘：除非你取消勾选，否则会连接。</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>另一个程序的 MIDI 输出，或其他来源。</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>现在未连接（%1）；它出现时会重试。</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>这架钢琴没有 MIDI 输入。</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>正在查找 MIDI 源…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>没有 MIDI 源。请接上 MIDI 键盘，或启动一个发送 MIDI 的程序：它一出现就会列在这里。</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>在此勾选的来源通过各自的端口输入；在别处（如接线面板）连接的来源通过 %1 输入。</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>通过 %1 输入。</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>无法使用练习：无法加载 Solvario 的练习部分（solvario-practice）。

%1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>英语式：%1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>德语式：%1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>法语式：%1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>意大利语式：%1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>西班牙语式：%1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>葡萄牙语式：%1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation>音名(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation>八度编号(&amp;O):</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自动（%1）</translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>MIDI 输入(&amp;I)…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>选择弹奏钢琴的 MIDI 键盘和程序</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>在钢琴键盘上显示“中央 %1”。</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>按教学习惯：中央 C 是 %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>科学记法：中央 C 是 %1</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>每个键上都显示音名(&amp;E)</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>在钢琴的每个键上写出音名，而不只是 C 键</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>音色库(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>选择(&amp;C)…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>为钢琴选择一个音色库文件</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>标准：%1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT 指定了音色库：%1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 不存在；音色库保持不变。</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 不是音色库（.sf2 或 .sf3）；音色库保持不变。</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>选择音色库</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>音色库 (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>科学记法：同样，中央 C 是 %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>荷兰语式：%1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>俄语式：%1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>日语式：%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>用鼠标弹奏钢琴键盘：Solvario 会说出你弹的每个音，并把它写在高音谱表和低音谱表上。</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>显示 Solvario 的帮助集合。</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>打开按 &lt;关键词&gt; 筛选的关键词索引。</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>帮助集合。</translation>
    </message>
</context>
</TS>
