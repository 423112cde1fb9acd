<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AnswersAtExit</name>
    <message>
        <source>Solvario quits as soon as they are written. Quit now, and they are lost.</source>
        <translation>保存が終わりしだい Solvario は終了します。いま終了すると、これらの回答は失われます。</translation>
    </message>
    <message>
        <source>&amp;Quit and Lose Them</source>
        <translation>終了して回答を破棄(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>As&amp;k to:</source>
        <translation>出題(&amp;K):</translation>
    </message>
    <message>
        <source>Find the key</source>
        <translation>鍵盤を探す</translation>
    </message>
    <message>
        <source>Name the note</source>
        <translation>音名を答える</translation>
    </message>
    <message>
        <source>Hear the note</source>
        <translation>音を聞く</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>出題</translation>
    </message>
    <message>
        <source>Hearing notes</source>
        <translation>聞き取り</translation>
    </message>
    <message>
        <source>&amp;Practise:</source>
        <translation>練習内容(&amp;P):</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>練習内容</translation>
    </message>
    <message>
        <source>&amp;Staves:</source>
        <translation>五線(&amp;S):</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>ト音記号</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>ヘ音記号</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>五線</translation>
    </message>
    <message>
        <source>&amp;Ledger lines:</source>
        <translation>加線(&amp;L):</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ledger lines</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Up to 1</source>
        <translation>1 本まで</translation>
    </message>
    <message>
        <source>Up to 2</source>
        <translation>2 本まで</translation>
    </message>
    <message>
        <source>Up to 3</source>
        <translation>3 本まで</translation>
    </message>
    <message>
        <source>Up to 4</source>
        <translation>4 本まで</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>加線</translation>
    </message>
    <message>
        <source>Acc&amp;identals:</source>
        <translation>臨時記号(&amp;I):</translation>
    </message>
    <message>
        <source>None</source>
        <comment>accidentals</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Sharps</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Flats</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>Sharps and flats</source>
        <translation>シャープとフラット</translation>
    </message>
    <message>
        <source>Accidentals</source>
        <translation>臨時記号</translation>
    </message>
    <message>
        <source>None</source>
        <comment>key signature</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Ke&amp;y signature:</source>
        <translation>調号(&amp;Y):</translation>
    </message>
    <message>
        <source>Key signature</source>
        <translation>調号</translation>
    </message>
    <message>
        <source>Pi&amp;ck notes...</source>
        <translation>音を選ぶ(&amp;C)...</translation>
    </message>
    <message>
        <source>Pick the notes to practise on a grand staff or on the keys</source>
        <translation>練習する音を大譜表または鍵盤で選びます</translation>
    </message>
    <message>
        <source>Round l&amp;ength:</source>
        <translation>1 ラウンドの長さ(&amp;E):</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>1 ラウンドの長さ</translation>
    </message>
    <message>
        <source>One note</source>
        <translation>1 音</translation>
    </message>
    <message>
        <source>Gro&amp;up of notes:</source>
        <translation>音のまとまり(&amp;U):</translation>
    </message>
    <message>
        <source>Notes at once</source>
        <translation>一度に出す音</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>目標(&amp;G):</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>&amp;Back a level</source>
        <translation>レベルを戻す(&amp;B)</translation>
    </message>
    <message>
        <source>Skip a&amp;head</source>
        <translation>先へ進む(&amp;H)</translation>
    </message>
    <message>
        <source>The next level, before this one is mastered</source>
        <translation>このレベルを習得する前に次のレベルへ</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Treble &amp;from:</source>
        <translation>ト音記号の範囲(&amp;F):</translation>
    </message>
    <message>
        <source>Bass fro&amp;m:</source>
        <translation>ヘ音記号の範囲(&amp;M):</translation>
    </message>
    <message>
        <source>Hear the note is not offered. %1</source>
        <translation>「音を聞く」は使えません。%1</translation>
    </message>
    <message numerus="yes">
        <source>%n sharp(s)</source>
        <translation>
            <numerusform>シャープ %n つ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flat(s)</source>
        <translation>
            <numerusform>フラット %n つ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <comment>round length</comment>
        <translation>
            <numerusform>%n 音</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes in a row</source>
        <translation>
            <numerusform>%n 音の並び</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>選んだ %n 音</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes or inter&amp;vals:</source>
        <translation>音・音程(&amp;V):</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>音</translation>
    </message>
    <message>
        <source>Intervals, harmonic</source>
        <translation>和声的音程</translation>
    </message>
    <message>
        <source>Intervals, melodic up</source>
        <translation>旋律的音程（上行）</translation>
    </message>
    <message>
        <source>Intervals, melodic down</source>
        <translation>旋律的音程（下行）</translation>
    </message>
    <message>
        <source>Intervals, all</source>
        <translation>音程（すべて）</translation>
    </message>
    <message>
        <source>Notes or intervals</source>
        <translation>音または音程</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>三和音</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>七の和音</translation>
    </message>
</context>
<context>
    <name>ChordButtons</name>
    <message>
        <source>Major</source>
        <translation>長三和音</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>短三和音</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>減三和音</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>増三和音</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>属七の和音</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>長七の和音</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>短七の和音</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>半減七の和音</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>減七の和音</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>基本形</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>第1転回形</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>第2転回形</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>第3転回形</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a chord&apos;s quality, its position</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1（キー %2）</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start %1 from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.</source>
        <translation>%1 はウィンドウを開けません：ディスプレイが見つかりません（DISPLAY と WAYLAND_DISPLAY が設定されていません）。
デスクトップのセッションから %1 を起動するか、QT_QPA_PLATFORM で Qt のプラットフォームを選んでください。</translation>
    </message>
</context>
<context>
    <name>DrillPage</name>
    <message>
        <source>Time and pace</source>
        <translation>時間とペース</translation>
    </message>
    <message>
        <source>Note to find</source>
        <translation>探す音</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>もう一度聞く(&amp;R)</translation>
    </message>
    <message>
        <source>Hear the note again (Enter)</source>
        <translation>音をもう一度聞く（Enter）</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>パソコンのキー</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>ラウンド終了</translation>
    </message>
    <message>
        <source>Notes missed</source>
        <translation>間違えた音</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>もう一度(&amp;A)</translation>
    </message>
    <message>
        <source>The same notes once more, in another order</source>
        <translation>同じ音をもう一度、順番を変えて</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>新しいラウンド(&amp;N)</translation>
    </message>
    <message>
        <source>New notes, the ones you find hard more often</source>
        <translation>新しい音。苦手な音ほど多く出ます</translation>
    </message>
    <message>
        <source>A note to hear</source>
        <translation>聞き取る音</translation>
    </message>
    <message>
        <source>%1, MIDI %2</source>
        <translation>%1、MIDI %2</translation>
    </message>
    <message>
        <source>Name this note.</source>
        <translation>この音の名前を答えてください。</translation>
    </message>
    <message>
        <source>Find the note you hear on the piano.</source>
        <translation>聞こえた音をピアノで探してください。</translation>
    </message>
    <message>
        <source>Find this note on the piano.</source>
        <translation>この音をピアノで探してください。</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>正解：%1。</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>見つけました：%1。</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Its key is marked on the piano.</source>
        <translation>違います：%1 と答えました。その鍵盤をピアノに示しています。</translation>
    </message>
    <message>
        <source>Not that one: you named %1. Try again.</source>
        <translation>違います：%1 と答えました。もう一度どうぞ。</translation>
    </message>
    <message>
        <source>Not that one: you played %1. The key to play is marked on the piano.</source>
        <translation>違います：%1 を弾きました。正しい鍵盤をピアノに示しています。</translation>
    </message>
    <message>
        <source>Not that one: you played %1. Try again.</source>
        <translation>違います：%1 を弾きました。もう一度どうぞ。</translation>
    </message>
    <message>
        <source>None</source>
        <comment>notes missed</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>You missed none. Well done!</source>
        <translation>間違いはありませんでした。よくできました！</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>間違えた音：%1。</translation>
    </message>
    <message>
        <source>These choices give no notes to practise: pick some notes, or choose others.</source>
        <translation>この選び方では練習する音がありません。音を選ぶか、別の選び方にしてください。</translation>
    </message>
    <message>
        <source>Reading your practice history...</source>
        <translation>練習の記録を読み込んでいます...</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>音なし</translation>
    </message>
    <message>
        <source>Computer keys play %1 to %2; Page Up and Page Down move them.</source>
        <translation>パソコンのキーで %1～%2 を弾けます。Page Up と Page Down で移動します。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right, median time per note %2 s</source>
        <translation>
            <numerusform>%1 音中 %n 音正解、1 音あたり %2 秒（中央値）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right</source>
        <translation>
            <numerusform>%1 音中 %n 音正解</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round over: %n of %1 right, median time per note %2 s.</source>
        <translation>
            <numerusform>ラウンド終了：%1 音中 %n 音正解、1 音あたり %2 秒（中央値）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>提出</translation>
    </message>
    <message>
        <source>Hand in the keys clicked as your answer (Enter)</source>
        <translation>クリックした鍵盤を答えとして提出します（Enter）</translation>
    </message>
    <message>
        <source>An interval to hear</source>
        <translation>聞き取る音程</translation>
    </message>
    <message>
        <source>Name the interval you hear.</source>
        <translation>聞こえた音程の名前を答えてください。</translation>
    </message>
    <message>
        <source>Name this interval.</source>
        <translation>この音程の名前を答えてください。</translation>
    </message>
    <message>
        <source>Play these notes on the piano, one after the other. With the mouse, click them in turn, then Hand in (Enter).</source>
        <translation>これらの音をピアノで 1 音ずつ順に弾いてください。マウスでは順にクリックしてから「提出」（Enter）。</translation>
    </message>
    <message>
        <source>Play these notes on the piano together. With the mouse, click each, then Hand in (Enter).</source>
        <translation>これらの音をピアノで同時に弾いてください。マウスではそれぞれクリックしてから「提出」（Enter）。</translation>
    </message>
    <message>
        <source>Clicked: %1. Hand in (Enter) when that is all.</source>
        <translation>クリックした音：%1。これで全部なら「提出」（Enter）。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Play the chord you hear on the piano. With the mouse, click each note, then Hand in (Enter).</source>
        <translation>聞こえた和音をピアノで弾いてください。マウスでは各音をクリックしてから「提出」（Enter）。</translation>
    </message>
    <message>
        <source>Name this chord.</source>
        <translation>この和音の名前を答えてください。</translation>
    </message>
    <message>
        <source>Not that chord. Try again.</source>
        <translation>その和音ではありません。もう一度どうぞ。</translation>
    </message>
</context>
<context>
    <name>HarmonyNames</name>
    <message>
        <source>Unison</source>
        <translation>完全1度</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>短2度</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>長2度</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>短3度</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>長3度</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>完全4度</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>三全音</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>完全5度</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>短6度</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>長6度</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>短7度</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>長7度</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>完全8度</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1の長三和音</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1の短三和音</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1の減三和音</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <comment>a triad; %1: its root</comment>
        <translation>%1の増三和音</translation>
    </message>
    <message>
        <source>%1, first inversion</source>
        <comment>%1: a chord&apos;s name, with its third lowest</comment>
        <translation>%1、第1転回形</translation>
    </message>
    <message>
        <source>%1, second inversion</source>
        <comment>%1: a chord&apos;s name, with its fifth lowest</comment>
        <translation>%1、第2転回形</translation>
    </message>
    <message>
        <source>%1, third inversion</source>
        <comment>%1: a chord&apos;s name, with its seventh lowest</comment>
        <translation>%1、第3転回形</translation>
    </message>
    <message numerus="yes">
        <source>%n octaves</source>
        <comment>an interval of two or more whole octaves</comment>
        <translation>
            <numerusform>%n オクターブ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 plus an octave</source>
        <comment>%1: an interval within the octave</comment>
        <translation>%1 + 1 オクターブ</translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %n octaves</source>
        <comment>%1: an interval within the octave; %n: two or more</comment>
        <translation>
            <numerusform>%1 + %n オクターブ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>three or more keys held that make no chord known</comment>
        <translation>
            <numerusform>%n 音</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>トピック</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>ヘルプファイル %1 を表示できません：%2</translation>
    </message>
    <message>
        <source>it is not a help collection.</source>
        <translation>ヘルプコレクションではありません。</translation>
    </message>
    <message>
        <source>no copy could be made in %1.</source>
        <translation>%1 にコピーを作れませんでした。</translation>
    </message>
    <message>
        <source>its part %1 is missing or damaged.</source>
        <translation>その一部 %1 がないか壊れています。</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>そのファイルはありません。</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>読み込めません。</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>ヘルプの目次を表示できません。このプロジェクトにはヘルプが関連付けられていません。</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>treble</source>
        <translation>ト音記号</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>ヘ音記号</translation>
    </message>
    <message>
        <source>Treble staff: middle C on one ledger line below</source>
        <translation>ト音記号：中央のドは下の加線 1 本目</translation>
    </message>
    <message>
        <source>Bass staff: middle C on one ledger line above</source>
        <translation>ヘ音記号：中央のドは上の加線 1 本目</translation>
    </message>
    <message>
        <source>sounds an octave higher</source>
        <translation>1 オクターブ高く響く</translation>
    </message>
    <message>
        <source>sounds an octave lower</source>
        <translation>1 オクターブ低く響く</translation>
    </message>
    <message>
        <source>sounds two octaves higher</source>
        <translation>2 オクターブ高く響く</translation>
    </message>
    <message>
        <source>sounds two octaves lower</source>
        <translation>2 オクターブ低く響く</translation>
    </message>
    <message>
        <source>sounds three octaves higher</source>
        <translation>3 オクターブ高く響く</translation>
    </message>
    <message>
        <source>sounds three octaves lower</source>
        <translation>3 オクターブ低く響く</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1：%2、%3</translation>
    </message>
    <message>
        <source>Above the staff: the note sounds higher than written</source>
        <translation>五線の上：書かれた音より高く響く</translation>
    </message>
    <message>
        <source>Below the staff: the note sounds lower than written</source>
        <translation>五線の下：書かれた音より低く響く</translation>
    </message>
    <message>
        <source>Level 1: middle C, the treble&apos;s G and the bass&apos;s F</source>
        <translation>レベル 1：中央のド、ト音記号のソ、ヘ音記号のファ</translation>
    </message>
    <message>
        <source>Level 2: the Cs an octave either side</source>
        <translation>レベル 2：1 オクターブ上と下のド</translation>
    </message>
</context>
<context>
    <name>HelpViewerWindow</name>
    <message>
        <source>Solvario Help</source>
        <translation>Solvario ヘルプ</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>キーワードを入力</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>キーワードを探す</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>ヘルプファイル %1 を表示できません：%2</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>Your practice history (%1) is in use by another program.</source>
        <translation>練習の記録（%1）は別のプログラムが使用中です。</translation>
    </message>
    <message>
        <source>The disk that holds your practice history (%1) is full.</source>
        <translation>練習の記録（%1）があるディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be read: it is damaged or not a practice history, and it could not be set aside either.</source>
        <translation>練習の記録（%1）を読み込めませんでした。壊れているか練習の記録ではなく、別の場所に移すこともできませんでした。</translation>
    </message>
    <message>
        <source>Your practice history (%1) was written by a newer version of Solvario; it is left as it is.</source>
        <translation>練習の記録（%1）は新しいバージョンの Solvario で書かれています。そのまま残します。</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be written%2.</source>
        <translation>練習の記録（%1）に書き込めません%2。</translation>
    </message>
    <message>
        <source>Your practice history (%1) cannot be opened%2.</source>
        <translation>練習の記録（%1）を開けません%2。</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a folder.</source>
        <translation>練習の記録があるべき場所（%1）にフォルダーがあります。</translation>
    </message>
    <message>
        <source>Your practice history (%1) is a link to %2, which is not a file.</source>
        <translation>練習の記録（%1）は %2 へのリンクですが、それはファイルではありません。</translation>
    </message>
    <message>
        <source>Where your practice history belongs (%1) there is a device or another special file, not a file.</source>
        <translation>練習の記録があるべき場所（%1）に、普通のファイルではなくデバイスなどの特殊ファイルがあります。</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (Debian package libqt6sql6-sqlite) is missing.</source>
        <translation>Qt の SQLite ドライバー（Debian パッケージ libqt6sql6-sqlite）がありません。</translation>
    </message>
    <message>
        <source>Your practice history (%1) could not be used%2.</source>
        <translation>練習の記録（%1）を使えませんでした%2。</translation>
    </message>
    <message>
        <source>This session&apos;s answers will not be kept.</source>
        <translation>今回の回答は保存されません。</translation>
    </message>
    <message>
        <source>Your practice history was damaged and has been set aside as %1. A new one begins with this session.</source>
        <translation>練習の記録が壊れていたため、%1 として別に保存しました。今回から新しい記録が始まります。</translation>
    </message>
    <message>
        <source>Your practice history is in use by another program.</source>
        <translation>練習の記録は別のプログラムが使用中です。</translation>
    </message>
    <message>
        <source>The disk that holds your practice history is full.</source>
        <translation>練習の記録があるディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Your practice history cannot be written%1.</source>
        <translation>練習の記録に書き込めません%1。</translation>
    </message>
    <message>
        <source>Your practice history could not be written%1.</source>
        <translation>練習の記録に書き込めませんでした%1。</translation>
    </message>
    <message>
        <source>Your practice history (%1) turned out to be damaged while it was written.</source>
        <translation>練習の記録（%1）は書き込み中に壊れていることがわかりました。</translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: another program holds the history.</source>
        <translation>
            <numerusform>保存を待っている練習の回答が %n 件あります。練習の記録を別のプログラムが使用中です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the disk is full.</source>
        <translation>
            <numerusform>保存を待っている練習の回答が %n 件あります。ディスクがいっぱいです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be written.</source>
        <translation>
            <numerusform>保存を待っている練習の回答が %n 件あります。練習の記録に書き込めません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice answers are waiting to be written: the history cannot be used.</source>
        <translation>
            <numerusform>保存を待っている練習の回答が %n 件あります。練習の記録を使えません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers are not kept yet; Solvario keeps trying while it is open.</source>
        <translation>
            <numerusform>%n 件の回答がまだ保存されていません。Solvario を開いている間、保存を試み続けます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers of this session are not kept, and the ones to come will not be either.</source>
        <translation>
            <numerusform>今回の回答 %n 件は保存されておらず、これからの回答も保存されません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>it holds tables of another program</source>
        <translation>別のプログラムの表が入っています</translation>
    </message>
</context>
<context>
    <name>InstrumentNotices</name>
    <message>
        <source>No sound: no usable soundfont. Install timgm6mb-soundfont.</source>
        <translation>音が出ません：使えるサウンドフォントがありません。timgm6mb-soundfont をインストールしてください。</translation>
    </message>
    <message>
        <source>No sound: the sound module is missing. Reinstall Solvario.</source>
        <translation>音が出ません：サウンドモジュールがありません。Solvario を再インストールしてください。</translation>
    </message>
    <message>
        <source>No sound: no audio server. Start PulseAudio or PipeWire.</source>
        <translation>音が出ません：オーディオサーバーがありません。PulseAudio か PipeWire を起動してください。</translation>
    </message>
    <message>
        <source>No MIDI input: the MIDI module is missing. Reinstall Solvario.</source>
        <translation>MIDI 入力なし：MIDI モジュールがありません。Solvario を再インストールしてください。</translation>
    </message>
    <message>
        <source>No MIDI input: no MIDI system. Load snd-seq or start JACK.</source>
        <translation>MIDI 入力なし：MIDI システムがありません。snd-seq を読み込むか JACK を起動してください。</translation>
    </message>
    <message>
        <source>The sound is still loading.</source>
        <translation>音色を読み込み中です。</translation>
    </message>
    <message>
        <source>Soundfont %1 not found; choose another in Settings.</source>
        <translation>サウンドフォント %1 が見つかりません。設定で別のものを選んでください。</translation>
    </message>
    <message>
        <source>%1 is not a usable soundfont; choose another in Settings.</source>
        <translation>%1 は使えるサウンドフォントではありません。設定で別のものを選んでください。</translation>
    </message>
</context>
<context>
    <name>IntervalButtons</name>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1（キー %2）</translation>
    </message>
</context>
<context>
    <name>KeyboardControl</name>
    <message>
        <source>sustain pedal down; %1</source>
        <extracomment>Said before the current key while the sustain pedal is down.</extracomment>
        <translation>ダンパーペダルを踏んでいます。%1</translation>
    </message>
    <message>
        <source>Middle C marked; %1</source>
        <extracomment>Said first while middle C carries its mark on the keyboard.</extracomment>
        <translation>中央のドに印あり。%1</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>ピアノの鍵盤</translation>
    </message>
</context>
<context>
    <name>MidiWorker</name>
    <message>
        <source>No MIDI input: the MIDI module could not be loaded (%1). Reinstall Solvario with its MIDI module.</source>
        <translation>MIDI 入力なし：MIDI モジュールを読み込めませんでした（%1）。MIDI モジュール付きで Solvario を再インストールしてください。</translation>
    </message>
    <message>
        <source>No MIDI input: neither the ALSA sequencer nor JACK is running (%1). Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.</source>
        <translation>MIDI 入力なし：ALSA シーケンサーも JACK も動いていません（%1）。MIDI キーボードで弾くには、カーネルモジュール snd-seq を読み込むか JACK を起動してください。</translation>
    </message>
    <message>
        <source>No MIDI input: the JACK server stopped. Start it again to play from a MIDI keyboard.</source>
        <translation>MIDI 入力なし：JACK サーバーが止まりました。MIDI キーボードで弾くには、もう一度起動してください。</translation>
    </message>
    <message>
        <source>The MIDI keyboard %1 could not be connected (%2); trying again.</source>
        <translation>MIDI キーボード %1 に接続できませんでした（%2）。再試行します。</translation>
    </message>
    <message>
        <source>The MIDI source %1 could not be connected (%2); trying again.</source>
        <translation>MIDI ソース %1 に接続できませんでした（%2）。再試行します。</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) of MIDI came faster than they could be read and were lost.</source>
        <translation>
            <numerusform>MIDI のデータ %n 件が読み取れる速さを超えて届き、失われました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameButtons</name>
    <message>
        <source>Sharp</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Sharp: then the letter (key # or +)</source>
        <translation>シャープ：続けて音名（キー # または +）</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>Flat: then the letter (key -)</source>
        <translation>フラット：続けて音名（キー -）</translation>
    </message>
    <message>
        <source>%1 (key %2 or %3)</source>
        <translation>%1（キー %2 または %3）</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>%1, MIDI %2</source>
        <comment>a note named, then its number</comment>
        <translation>%1、MIDI %2</translation>
    </message>
</context>
<context>
    <name>NotePicker</name>
    <message>
        <source>Pick notes</source>
        <translation>音を選ぶ</translation>
    </message>
    <message>
        <source>Click a place on the staves, or a key, to pick its note; click it again to drop it.</source>
        <translation>五線の位置か鍵盤をクリックするとその音を選べます。もう一度クリックすると外れます。</translation>
    </message>
    <message>
        <source>Notes picked on the staves</source>
        <translation>五線で選んだ音</translation>
    </message>
    <message>
        <source>Notes picked on the keys</source>
        <translation>鍵盤で選んだ音</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>選んだ音</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>No notes picked yet.</source>
        <translation>まだ音を選んでいません。</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>選んだ音：%1。</translation>
    </message>
</context>
<context>
    <name>NoteReadout</name>
    <message>
        <source>(Octave %1)</source>
        <translation>(オクターブ %1)</translation>
    </message>
    <message>
        <source>Note: %1 (Octave %2)</source>
        <extracomment>The first status panel: the note&apos;s name, then its octave.</extracomment>
        <translation>音：%1（オクターブ %2）</translation>
    </message>
    <message>
        <source>Midi Note: %1</source>
        <translation>MIDI ノート：%1</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Goal met: %1.</source>
        <translation>目標達成：%1。</translation>
    </message>
    <message>
        <source>Goal not met this time: %1.</source>
        <translation>今回は目標に届きませんでした：%1。</translation>
    </message>
    <message>
        <source>Level %1 mastered! The next round brings level %2: %3.</source>
        <translation>レベル %1 を習得しました！次のラウンドはレベル %2：%3。</translation>
    </message>
    <message>
        <source>Practising: %1.</source>
        <translation>練習中：%1。</translation>
    </message>
    <message>
        <source>Practising intervals: %1.</source>
        <translation>練習中の音程：%1。</translation>
    </message>
    <message>
        <source>Practising chords: %1.</source>
        <translation>練習中の和音：%1。</translation>
    </message>
</context>
<context>
    <name>PracticeHistory</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>フォルダーを作れません</translation>
    </message>
</context>
<context>
    <name>PracticeNotices</name>
    <message>
        <source>Where you are</source>
        <translation>現在の位置</translation>
    </message>
    <message>
        <source>History</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Answers not kept</source>
        <translation>保存されていない回答</translation>
    </message>
    <message>
        <source>Choices waiting</source>
        <translation>保留中の変更</translation>
    </message>
    <message>
        <source>Your new choices take effect at the next round.</source>
        <translation>新しい選択は次のラウンドから有効になります。</translation>
    </message>
    <message>
        <source>Start it no&amp;w</source>
        <translation>今すぐ始める(&amp;W)</translation>
    </message>
    <message>
        <source>End this round here, its answers kept, and start one by the new choices</source>
        <translation>このラウンドをここで終え（回答は保存されます）、新しい選択でラウンドを始めます</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Treble</source>
        <translation>ト音記号</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>ヘ音記号</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>ト音記号とヘ音記号</translation>
    </message>
    <message>
        <source>, sharps</source>
        <translation>、シャープ</translation>
    </message>
    <message>
        <source>, flats</source>
        <translation>、フラット</translation>
    </message>
    <message>
        <source>, sharps and flats</source>
        <translation>、シャープとフラット</translation>
    </message>
    <message>
        <source>, treble %1 to %2</source>
        <translation>、ト音記号 %1～%2</translation>
    </message>
    <message>
        <source>, bass %1 to %2</source>
        <translation>、ヘ音記号 %1～%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>middle C, the treble&apos;s %1 and the bass&apos;s %2</source>
        <translation>中央のド、ト音記号の %1、ヘ音記号の %2</translation>
    </message>
    <message>
        <source>the Cs an octave either side, %1 and %2</source>
        <translation>1 オクターブ上と下のド、%1 と %2</translation>
    </message>
    <message>
        <source>the notes beside middle C, %1 and %2</source>
        <translation>中央のドの隣の音、%1 と %2</translation>
    </message>
    <message>
        <source>the notes beside %1 and %2</source>
        <translation>%1 と %2 の隣の音</translation>
    </message>
    <message>
        <source>every line and space of both staves</source>
        <translation>両方の五線のすべての線と間</translation>
    </message>
    <message>
        <source>one ledger line above and below</source>
        <translation>上下の加線 1 本</translation>
    </message>
    <message>
        <source>two ledger lines</source>
        <translation>加線 2 本</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>three ledger lines</source>
        <translation>加線 3 本</translation>
    </message>
    <message>
        <source>four ledger lines: the whole grand staff</source>
        <translation>加線 4 本：大譜表全体</translation>
    </message>
    <message>
        <source>Level %1 of %2: %3.</source>
        <translation>レベル %1/%2：%3。</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>次：%1。</translation>
    </message>
    <message>
        <source>This is the last level.</source>
        <translation>これが最後のレベルです。</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>、%1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>レベル %1：%2</translation>
    </message>
    <message>
        <source>, no ledger lines</source>
        <translation>、加線なし</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>目印の音</translation>
    </message>
    <message>
        <source>Middle C and its neighbours</source>
        <translation>中央のドとその隣</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>間</translation>
    </message>
    <message>
        <source>Path, level by level</source>
        <translation>コース（レベルごとに）</translation>
    </message>
    <message>
        <source>A range on each staff</source>
        <translation>五線ごとの音域</translation>
    </message>
    <message>
        <source>Notes picked</source>
        <translation>選んだ音</translation>
    </message>
    <message>
        <source>Landmarks: Cs, treble G, bass F</source>
        <translation>目印：ド、ト音記号のソ、ヘ音記号のファ</translation>
    </message>
    <message>
        <source>Ledger lines</source>
        <translation>加線</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>正解率 %1%</translation>
    </message>
    <message>
        <source>None</source>
        <comment>goal</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>時間 %1</translation>
    </message>
    <message>
        <source>, %1 notes a minute</source>
        <translation>、毎分 %1 音</translation>
    </message>
    <message>
        <source>, %1% right</source>
        <translation>、正解率 %1%</translation>
    </message>
    <message>
        <source> (goal: %1)</source>
        <translation>（目標：%1）</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and sharps</source>
        <translation>、調号どおりの音と、臨時記号（ナチュラル、シャープ）の付く音</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals and flats</source>
        <translation>、調号どおりの音と、臨時記号（ナチュラル、フラット）の付く音</translation>
    </message>
    <message>
        <source>, in the key, and against it with naturals, sharps and flats</source>
        <translation>、調号どおりの音と、臨時記号（ナチュラル、シャープ、フラット）の付く音</translation>
    </message>
    <message>
        <source>, in the key</source>
        <translation>、調号どおり</translation>
    </message>
    <message>
        <source>%1 (treble)</source>
        <translation>%1（ト音記号）</translation>
    </message>
    <message>
        <source>%1 (bass)</source>
        <translation>%1（ヘ音記号）</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 notes mastered.</source>
        <translation>
            <numerusform>%1 音中 %n 音を習得しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, up to %n ledger line(s)</source>
        <translation>
            <numerusform>、加線 %n 本まで</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) picked</source>
        <translation>
            <numerusform>選んだ %n 音</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n ledger line(s)</source>
        <translation>
            <numerusform>加線 %n 本まで</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) a minute</source>
        <translation>
            <numerusform>毎分 %n 音</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <comment>an interval and its notes</comment>
        <translation>%1（%2～%3）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a chord and its notes</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>harmonic intervals from the second to the fifth</source>
        <translation>2度から5度までの和声的音程</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the second to the fifth</source>
        <translation>2度から5度までの旋律的音程 (上行と下行)</translation>
    </message>
    <message>
        <source>harmonic intervals from the sixth to the octave</source>
        <translation>6度から8度までの和声的音程</translation>
    </message>
    <message>
        <source>melodic intervals, up and down, from the sixth to the octave</source>
        <translation>6度から8度までの旋律的音程 (上行と下行)</translation>
    </message>
    <message>
        <source>major and minor triads in root position</source>
        <translation>基本形の長三和音と短三和音</translation>
    </message>
    <message>
        <source>diminished and augmented triads</source>
        <translation>減三和音と増三和音</translation>
    </message>
    <message>
        <source>triads in their inversions</source>
        <translation>三和音の転回形</translation>
    </message>
    <message>
        <source>seventh chords in root position</source>
        <translation>基本形の七の和音</translation>
    </message>
    <message>
        <source>seventh chords in their inversions</source>
        <translation>七の和音の転回形</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 intervals mastered.</source>
        <translation>
            <numerusform>%1 種類の音程中 %n 種類を習得しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 chords mastered.</source>
        <translation>
            <numerusform>%1 種類の和音中 %n 種類を習得しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWidget</name>
    <message>
        <source>&amp;Drill</source>
        <translation>練習(&amp;D)</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <translation>進み具合(&amp;O)</translation>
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
        <translation>今日</translation>
    </message>
    <message numerus="yes">
        <source>No notes found in the last %n days</source>
        <translation>
            <numerusform>過去 %n 日間に見つけた音はありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Answers shown</source>
        <translation>表示する回答</translation>
    </message>
    <message>
        <source>Show ans&amp;wers:</source>
        <translation>表示する回答(&amp;W):</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>出題</translation>
    </message>
    <message>
        <source>&amp;Right at the first key</source>
        <translation>最初のキーで正解(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Time to find</source>
        <translation>見つけるまでの時間(&amp;T)</translation>
    </message>
    <message>
        <source>Progress by key</source>
        <translation>鍵盤ごとの進み具合</translation>
    </message>
    <message>
        <source>Progress by place on the staff</source>
        <translation>五線の位置ごとの進み具合</translation>
    </message>
    <message>
        <source>Notes found per minute, day by day</source>
        <translation>1 分あたりに見つけた音（日ごと）</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進み具合</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>すべての回答</translation>
    </message>
    <message>
        <source>Answers naming the note.</source>
        <translation>音名を答えた回答。</translation>
    </message>
    <message>
        <source>Answers finding the key of a note heard.</source>
        <translation>聞いた音の鍵盤を探した回答。</translation>
    </message>
    <message>
        <source>Answers finding the key.</source>
        <translation>鍵盤を探した回答。</translation>
    </message>
    <message>
        <source>Green: found within a second; amber: three; red: five or more. Keys and notes without colour have no answers here.</source>
        <translation>緑は 1 秒以内、黄は 3 秒、赤は 5 秒以上で見つけた音です。色のない鍵盤や音には、ここでは回答がありません。</translation>
    </message>
    <message>
        <source>Green: always right at the first key; amber: half the time; red: never. Keys and notes without colour have no answers here.</source>
        <translation>緑はいつも最初のキーで正解、黄は半分ほど、赤は一度も正解なしの音です。色のない鍵盤や音には、ここでは回答がありません。</translation>
    </message>
    <message>
        <source>No answers here yet.</source>
        <translation>まだ回答がありません。</translation>
    </message>
    <message>
        <source>Weakest: %1.</source>
        <translation>苦手：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>多い間違い：%1。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>／</translation>
    </message>
    <message>
        <source>The path, by level: %1.</source>
        <translation>レベルごとのコース：%1。</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage, as the language writes it</comment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>The notes chosen, last %n days</source>
        <translation>
            <numerusform>選んだ音、過去 %n 日間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right at the first key: %1 of %n note(s) asked (%2).</source>
        <translation>
            <numerusform>最初のキーで正解：出題した %n 音中 %1 音（%2）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>named %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>%2 を %1 と答えた（%n 回）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 instead of %2 (%n time(s))</source>
        <translation>
            <numerusform>%2 で %1 を弾いた（%n 回）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) of this session are not kept, and not counted here.</source>
        <translation>
            <numerusform>今回の回答 %n 件は保存されておらず、ここには数えられていません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 notes mastered</source>
        <translation>
            <numerusform>レベル %1（%2 音中 %n 音を習得）</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>2度</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>3度</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>4度</translation>
    </message>
    <message>
        <source>Tritones</source>
        <translation>三全音</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>5度</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>6度</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>7度</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>8度</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 at the first try (%n asked)</source>
        <translation>
            <numerusform>%1：1 回目で正解 %2（出題 %n）</numerusform>
        </translation>
    </message>
    <message>
        <source>Intervals: %1.</source>
        <translation>音程：%1。</translation>
    </message>
    <message>
        <source>Major triads</source>
        <translation>長三和音</translation>
    </message>
    <message>
        <source>Minor triads</source>
        <translation>短三和音</translation>
    </message>
    <message>
        <source>Diminished triads</source>
        <translation>減三和音</translation>
    </message>
    <message>
        <source>Augmented triads</source>
        <translation>増三和音</translation>
    </message>
    <message>
        <source>Dominant seventh chords</source>
        <translation>属七の和音</translation>
    </message>
    <message>
        <source>Major seventh chords</source>
        <translation>長七の和音</translation>
    </message>
    <message>
        <source>Minor seventh chords</source>
        <translation>短七の和音</translation>
    </message>
    <message>
        <source>Half-diminished seventh chords</source>
        <translation>半減七の和音</translation>
    </message>
    <message>
        <source>Diminished seventh chords</source>
        <translation>減七の和音</translation>
    </message>
    <message>
        <source>Chords: %1.</source>
        <translation>和音：%1。</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 intervals mastered</source>
        <translation>
            <numerusform>レベル %1（%2 種類の音程中 %n 種類を習得）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n of %2 chords mastered</source>
        <translation>
            <numerusform>レベル %1（%2 種類の和音中 %n 種類を習得）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RealtimeGrant</name>
    <message>
        <source>at normal priority (the kernel refused real-time priority: %1; RealtimeKit: %2)</source>
        <translation>通常の優先度で（カーネルがリアルタイム優先度を拒否：%1、RealtimeKit：%2）</translation>
    </message>
    <message>
        <source>it grants no real-time priority</source>
        <translation>リアルタイム優先度を与えません</translation>
    </message>
    <message>
        <source>the time limit it requires (%1 µs) could not be set</source>
        <translation>必要な時間制限（%1 µs）を設定できませんでした</translation>
    </message>
    <message>
        <source>at real-time priority %1 from RealtimeKit</source>
        <translation>RealtimeKit によるリアルタイム優先度 %1 で</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>実行時エラー &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>プロシージャの呼び出し、または引数が不正です</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>オーバーフローしました</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>インデックスが有効範囲にありません</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>プロパティの値が不正です</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>オブジェクトはこのプロパティまたはメソッドをサポートしていません</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>インデックスが範囲を超えています</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>アプリケーション定義またはオブジェクト定義のエラーです</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Settings not saved: the settings file is read-only. Make it writable.</source>
        <translation>設定を保存できません。設定ファイルが読み取り専用です。書き込めるようにしてください。</translation>
    </message>
    <message>
        <source>Settings not saved: something else is in the settings file&apos;s place. Move it away.</source>
        <translation>設定を保存できません。設定ファイルの場所に別のものがあります。移動してください。</translation>
    </message>
    <message>
        <source>Settings not saved: the settings folder cannot be written. Make it writable.</source>
        <translation>設定を保存できません。設定フォルダーに書き込めません。書き込めるようにしてください。</translation>
    </message>
    <message>
        <source>Settings not saved: the settings file cannot be written. Check the disk.</source>
        <translation>設定を保存できません。設定ファイルに書き込めません。ディスクを確認してください。</translation>
    </message>
    <message>
        <source>%1: %2. What you change stays in use, and is saved as soon as the file can be written: at your next change, or when %3 closes.</source>
        <translation>%1：%2。変更した設定はそのまま使われ、ファイルに書き込めるようになり次第、次の変更時か %3 の終了時に保存されます。</translation>
    </message>
</context>
<context>
    <name>SoundWorker</name>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1). Reinstall Solvario with its sound module.</source>
        <translation>音が出ません：サウンドモジュールを読み込めませんでした（%1）。サウンドモジュール付きで Solvario を再インストールしてください。</translation>
    </message>
    <message>
        <source>Sound is off: no soundfont at %1. Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>音が出ません：%1 にサウンドフォントがありません。timgm6mb-soundfont パッケージをインストールするか、SOLVARIO_SOUNDFONT に .sf2 ファイルを指定してください。</translation>
    </message>
    <message>
        <source>Sound is off: %1 is not a usable soundfont (%2). Install the package timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.</source>
        <translation>音が出ません：%1 は使えるサウンドフォントではありません（%2）。timgm6mb-soundfont パッケージをインストールするか、SOLVARIO_SOUNDFONT に .sf2 ファイルを指定してください。</translation>
    </message>
    <message>
        <source>Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or connect a sound device; the sound comes back by itself.</source>
        <translation>音が出ません：オーディオ出力がありません（%1）。PulseAudio か PipeWire を起動するか、サウンドデバイスをつないでください。音は自動的に戻ります。</translation>
    </message>
    <message>
        <source>The sound now plays %1.</source>
        <translation>音は %1 から出ています。</translation>
    </message>
    <message>
        <source>Sound is off: the audio output went away (%1).</source>
        <translation>音が出ません：オーディオ出力がなくなりました（%1）。</translation>
    </message>
</context>
<context>
    <name>StaffControl</name>
    <message>
        <source>Treble staff</source>
        <translation>ト音記号の五線</translation>
    </message>
    <message>
        <source>Bass staff</source>
        <translation>ヘ音記号の五線</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>音なし</translation>
    </message>
    <message>
        <source>out of range</source>
        <extracomment>Written on the staff, beside an arrow, for a note it cannot show; keep it short.</extracomment>
        <translation>範囲外</translation>
    </message>
</context>
<context>
    <name>StaffLayout</name>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>第1</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>第2</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>第3</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>第4</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>第5</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>第1</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>第2</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>第3</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>第4</translation>
    </message>
    <message>
        <source>first</source>
        <comment>ledger line</comment>
        <translation>1</translation>
    </message>
    <message>
        <source>second</source>
        <comment>ledger line</comment>
        <translation>2</translation>
    </message>
    <message>
        <source>third</source>
        <comment>ledger line</comment>
        <translation>3</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>ledger line</comment>
        <translation>4</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>%1線上</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>%1間</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>五線のすぐ上</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>五線のすぐ下</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>上第%1線上</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>下第%1線上</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>上第%1線より上</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>下第%1線より下</translation>
    </message>
    <message>
        <source>, sounding an octave higher</source>
        <translation>、1 オクターブ高く響く</translation>
    </message>
    <message>
        <source>, sounding an octave lower</source>
        <translation>、1 オクターブ低く響く</translation>
    </message>
    <message>
        <source>, sounding two octaves higher</source>
        <translation>、2 オクターブ高く響く</translation>
    </message>
    <message>
        <source>, sounding two octaves lower</source>
        <translation>、2 オクターブ低く響く</translation>
    </message>
    <message>
        <source>, sounding three octaves higher</source>
        <translation>、3 オクターブ高く響く</translation>
    </message>
    <message>
        <source>, sounding three octaves lower</source>
        <translation>、3 オクターブ低く響く</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too high)</source>
        <translation>MIDI %1、範囲外（高すぎ）</translation>
    </message>
    <message>
        <source>MIDI %1, out of range (too low)</source>
        <translation>MIDI %1、範囲外（低すぎ）</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>notes held together</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>No note shown</source>
        <translation>表示される音なし</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a note, then where it sits on the staff</comment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>StaffSpelling</name>
    <message>
        <source>Write black keys as &amp;sharps</source>
        <translation>黒鍵をシャープで書く(&amp;S)</translation>
    </message>
    <message>
        <source>Write black keys as &amp;flats</source>
        <translation>黒鍵をフラットで書く(&amp;F)</translation>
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
        <translation>ヘルプを表示できません：ヘルプビューアー %1 がありません。Solvario を再インストールしてください。</translation>
    </message>
    <message>
        <source>Help cannot be shown: the help viewer %1 could not be started.</source>
        <translation>ヘルプを表示できません：ヘルプビューアー %1 を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Play the piano keyboard with your mouse.</source>
        <translation>マウスでピアノの鍵盤を弾きましょう。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>アプリケーションのアイコン</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>ライセンス：GNU GPL バージョン 3 以降</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>練習(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>ヘルプの検索(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音</translation>
    </message>
    <message>
        <source>Note and octave</source>
        <translation>音とオクターブ</translation>
    </message>
    <message>
        <source>Midi Note</source>
        <translation>MIDI ノート</translation>
    </message>
    <message>
        <source>MIDI note number</source>
        <translation>MIDI ノート番号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>オクターブ</translation>
    </message>
    <message>
        <source>Grand piano</source>
        <translation>グランドピアノ</translation>
    </message>
    <message>
        <source>Interval or chord held</source>
        <translation>押さえている音程または和音</translation>
    </message>
</context>
<context>
    <name>frmMidiInput</name>
    <message>
        <source>MIDI Input</source>
        <translation>MIDI 入力</translation>
    </message>
    <message>
        <source>&amp;Play the piano from these MIDI sources:</source>
        <translation>これらの MIDI ソースからピアノを弾く(&amp;P):</translation>
    </message>
    <message>
        <source>MIDI sources</source>
        <translation>MIDI ソース</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>A MIDI keyboard: joined unless you uncheck it.</source>
        <translation>MIDI キーボード：チェックを外さない限り接続します。</translation>
    </message>
    <message>
        <source>Another program&apos;s MIDI output, or another source.</source>
        <translation>別のプログラムの MIDI 出力、またはその他のソース。</translation>
    </message>
    <message>
        <source>Not connected now (%1); tried again as it comes.</source>
        <translation>現在は未接続（%1）。現れたときに再試行します。</translation>
    </message>
    <message>
        <source>This piano has no MIDI input.</source>
        <translation>このピアノには MIDI 入力がありません。</translation>
    </message>
    <message>
        <source>Looking for MIDI sources…</source>
        <translation>MIDI ソースを探しています…</translation>
    </message>
    <message>
        <source>No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends MIDI: it is listed here as it comes.</source>
        <translation>MIDI ソースがありません。MIDI キーボードをつなぐか、MIDI を送るプログラムを起動してください。現れるとここに表示されます。</translation>
    </message>
    <message>
        <source>A source checked here comes in by a port of its own; one connected elsewhere, in a patchbay, comes in by %1.</source>
        <translation>ここでチェックしたソースは専用のポートから入ります。パッチベイなど別の場所で接続したソースは %1 から入ります。</translation>
    </message>
    <message>
        <source>Comes in by %1.</source>
        <translation>%1 から入ります。</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Practice is not available: its part of Solvario (solvario-practice) could not be loaded.

%1</source>
        <translation>練習は使えません：Solvario の練習部分（solvario-practice）を読み込めませんでした。

%1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>English: %1</source>
        <translation>英語式：%1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>ドイツ語式：%1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>フランス語式：%1</translation>
    </message>
    <message>
        <source>Italian: %1</source>
        <translation>イタリア語式：%1</translation>
    </message>
    <message>
        <source>Spanish: %1</source>
        <translation>スペイン語式：%1</translation>
    </message>
    <message>
        <source>Portuguese: %1</source>
        <translation>ポルトガル語式：%1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Note names:</source>
        <translation>音名(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Octave numbers:</source>
        <translation>オクターブ番号(&amp;O):</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自動（%1）</translation>
    </message>
    <message>
        <source>MIDI &amp;Input…</source>
        <translation>MIDI 入力(&amp;I)…</translation>
    </message>
    <message>
        <source>Chooses the MIDI keyboards and programs that play the piano</source>
        <translation>ピアノを弾く MIDI キーボードとプログラムを選びます</translation>
    </message>
    <message>
        <source>Show &quot;Middle %1&quot; on the piano keyboard.</source>
        <translation>鍵盤に「中央の%1」を表示する。</translation>
    </message>
    <message>
        <source>As taught: middle C is %1</source>
        <translation>学校式：中央のドは %1</translation>
    </message>
    <message>
        <source>Scientific: middle C is %1</source>
        <translation>国際式：中央のドは %1</translation>
    </message>
    <message>
        <source>Names on &amp;every key</source>
        <translation>すべての鍵盤に音名(&amp;E)</translation>
    </message>
    <message>
        <source>Writes its name on every key of the piano, not only on the C keys</source>
        <translation>ドの鍵盤だけでなく、ピアノのすべての鍵盤に音名を書きます</translation>
    </message>
    <message>
        <source>&amp;Soundfont:</source>
        <translation>サウンドフォント(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>選択(&amp;C)…</translation>
    </message>
    <message>
        <source>Chooses a soundfont file for the piano</source>
        <translation>ピアノのサウンドフォントファイルを選びます</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>標準：%1</translation>
    </message>
    <message>
        <source>SOLVARIO_SOUNDFONT chooses the soundfont: %1</source>
        <translation>SOLVARIO_SOUNDFONT で指定：%1</translation>
    </message>
    <message>
        <source>%1 is not there; the soundfont stays as it was.</source>
        <translation>%1 がありません。サウンドフォントは変わりません。</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.</source>
        <translation>%1 はサウンドフォント（.sf2、.sf3）ではありません。元のままにします。</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>サウンドフォントの選択</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>サウンドフォント (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Scientific: the same, middle C is %1</source>
        <translation>国際式：同じく中央のドは %1</translation>
    </message>
    <message>
        <source>Dutch: %1</source>
        <translation>オランダ語式：%1</translation>
    </message>
    <message>
        <source>Russian: %1</source>
        <translation>ロシア語式：%1</translation>
    </message>
    <message>
        <source>Japanese: %1</source>
        <translation>日本語式：%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Play the piano keyboard with your mouse: Solvario names each note you play and writes it on the treble and bass staves.</source>
        <translation>マウスでピアノの鍵盤を弾きましょう。Solvario は弾いた音の名前を言い、ト音記号とヘ音記号の五線に書きます。</translation>
    </message>
</context>
<context>
    <name>solvario-help</name>
    <message>
        <source>Shows a Solvario help collection.</source>
        <translation>Solvario のヘルプコレクションを表示します。</translation>
    </message>
    <message>
        <source>Open the keyword index, filtered by &lt;keyword&gt;.</source>
        <translation>&lt;キーワード&gt; で絞り込んだキーワード索引を開きます。</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>The help collection.</source>
        <translation>ヘルプコレクション。</translation>
    </message>
</context>
</TS>
