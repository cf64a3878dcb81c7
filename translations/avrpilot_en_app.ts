<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>AVR 单片机编程软件：用 avrdude 读写芯片的图形界面。</source>
        <translation>AVR microcontroller programmer: a graphical front end that reads and writes chips with avrdude.</translation>
    </message>
    <message>
        <source>许可证</source>
        <translation>Licences</translation>
    </message>
</context>
<context>
    <name>BufferWindow</name>
    <message>
        <source>%1（0x%2）</source>
        <translation>%1 (0x%2)</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>起始</source>
        <translation>From</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>To</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>附加参数</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>更多 avrdude 参数，如 -V（不校验）、-D、-x 参数；-p、-c、-P、-U、-C 由程序设置</source>
        <translation>Further avrdude options, such as -V (no verify), -D or -x options; the program sets -p, -c, -P, -U and -C</translation>
    </message>
    <message>
        <source>校验和</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>载入FALSH</source>
        <translation>Load FLASH</translation>
    </message>
    <message>
        <source>载入EEPROM</source>
        <translation>Load EEPROM</translation>
    </message>
    <message>
        <source>写FALSH</source>
        <translation>Write FLASH</translation>
    </message>
    <message>
        <source>写EEPROM</source>
        <translation>Write EEPROM</translation>
    </message>
    <message>
        <source>读FALSH</source>
        <translation>Read FLASH</translation>
    </message>
    <message>
        <source>读EEPROM</source>
        <translation>Read EEPROM</translation>
    </message>
    <message>
        <source>校验FALSH</source>
        <translation>Verify FLASH</translation>
    </message>
    <message>
        <source>校验EEPROM</source>
        <translation>Verify EEPROM</translation>
    </message>
    <message>
        <source>重载FALSH</source>
        <translation>Reload FLASH</translation>
    </message>
    <message>
        <source>重载EEPROM</source>
        <translation>Reload EEPROM</translation>
    </message>
    <message>
        <source>已用：</source>
        <translation>Used:</translation>
    </message>
    <message>
        <source>共计：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>创建窗口</source>
        <translation>New window</translation>
    </message>
    <message>
        <source>重新加载文件</source>
        <translation>Reload files</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>打开器件文件</source>
        <translation>Open device file</translation>
    </message>
    <message>
        <source>打开程序(FALSH)文件</source>
        <translation>Open program (FLASH) file</translation>
    </message>
    <message>
        <source>打开数据(EEPROM)文件</source>
        <translation>Open data (EEPROM) file</translation>
    </message>
    <message>
        <source>保存器件文件</source>
        <translation>Save device file</translation>
    </message>
    <message>
        <source>另存器件文件为</source>
        <translation>Save device file as</translation>
    </message>
    <message>
        <source>另存程序(FALSH)文件为</source>
        <translation>Save program (FLASH) file as</translation>
    </message>
    <message>
        <source>另存数据(EEPROM)文件为</source>
        <translation>Save data (EEPROM) file as</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>修改(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>重复上次查找</source>
        <translation>Find again</translation>
    </message>
    <message>
        <source>填充缓冲区</source>
        <translation>Fill buffer</translation>
    </message>
    <message>
        <source>清除缓冲区</source>
        <translation>Clear buffer</translation>
    </message>
    <message>
        <source>扩展或缩小文件缓冲区</source>
        <translation>Grow or shrink buffer</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>About</translation>
    </message>
    <message>
        <source>选择编程器接口</source>
        <translation>Programmer interface</translation>
    </message>
    <message>
        <source>选择器件</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>芯片ID</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>FALSH文件</source>
        <translation>FLASH file</translation>
    </message>
    <message>
        <source>EEPROM文件</source>
        <translation>EEPROM file</translation>
    </message>
    <message>
        <source>组合操作</source>
        <translation>Auto program steps</translation>
    </message>
    <message>
        <source>重载文件</source>
        <translation>Reload files</translation>
    </message>
    <message>
        <source>擦除芯片</source>
        <translation>Erase chip</translation>
    </message>
    <message>
        <source>检查片空</source>
        <translation>Blank check</translation>
    </message>
    <message>
        <source>编程Flash</source>
        <translation>Write FLASH</translation>
    </message>
    <message>
        <source>编程EEProm</source>
        <translation>Write EEPROM</translation>
    </message>
    <message>
        <source>校验Flash</source>
        <translation>Verify FLASH</translation>
    </message>
    <message>
        <source>校验EEProm</source>
        <translation>Verify EEPROM</translation>
    </message>
    <message>
        <source>保留EEPROM</source>
        <translation>Keep EEPROM</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Lock bits</translation>
    </message>
    <message>
        <source>校验芯片ID码</source>
        <translation>Check signature</translation>
    </message>
    <message>
        <source>内部RC校准</source>
        <translation>RC calibration</translation>
    </message>
    <message>
        <source>配置熔丝</source>
        <translation>Write fuses</translation>
    </message>
    <message>
        <source>设置序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>轮询</source>
        <translation>Polling</translation>
    </message>
    <message>
        <source>复位MCU</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>擦除</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>自动编程</source>
        <translation>Auto program</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read chip</translation>
    </message>
</context>
<context>
    <name>OperationShortcuts</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>RunPresenter</name>
    <message>
        <source>FALSH文件写入出错!<byte value="xd"/>
请检查FALSH文件和芯片型号</source>
        <translation>FLASH file write error!<byte value="xd"/>
Check the FLASH file and the chip model</translation>
    </message>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>EEPROM文件出错!<byte value="xd"/>
请检查EEPROM文件和芯片型号</source>
        <translation>EEPROM file error!<byte value="xd"/>
Check the EEPROM file and the chip model</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>avrpilot::AboutDialog</name>
    <message>
        <source>关于软件</source>
        <translation>About</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>avrpilot::BufferWindow</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>查看区域</source>
        <translation>Memory shown</translation>
    </message>
    <message>
        <source>查看地址(十进制)</source>
        <translation>Go to address (decimal)</translation>
    </message>
    <message>
        <source>保存设置(十进制)</source>
        <translation>Save range (decimal)</translation>
    </message>
    <message>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <source>填充设置(十进制)</source>
        <translation>Fill range (decimal)</translation>
    </message>
    <message>
        <source>校验不一致：第一个不同的地址是 %1</source>
        <translation>Verify mismatch: the first address that differs is %1</translation>
    </message>
    <message>
        <source>缓冲区 - %1</source>
        <translation>Buffer - %1</translation>
    </message>
    <message>
        <source>查看地址</source>
        <translation>Go to address</translation>
    </message>
    <message>
        <source>已把 %1 到 %2 填充为 %3（0x%4）</source>
        <translation>Filled %1 to %2 with %3 (0x%4)</translation>
    </message>
    <message>
        <source>保存范围 %1 到 %2 中没有数据，没有保存。</source>
        <translation>The range %1 to %2 holds no data: nothing was saved.</translation>
    </message>
    <message>
        <source>保存为Intel HEX文件</source>
        <translation>Save as Intel HEX file</translation>
    </message>
    <message>
        <source>hex文件(*.hex)</source>
        <translation>HEX files (*.hex)</translation>
    </message>
    <message>
        <source>eep文件(*.eep)</source>
        <translation>EEP files (*.eep)</translation>
    </message>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>%1缓冲区</source>
        <translation>%1 buffer</translation>
    </message>
    <message>
        <source>（已修改，未保存）</source>
        <translation> (modified, not saved)</translation>
    </message>
    <message>
        <source>已用 %1 / %2 字节</source>
        <translation>Used: %1 of %2 bytes</translation>
    </message>
    <message>
        <source>地址 %1</source>
        <translation>Address %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>avrpilot::EditMenuPresenter</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>替换内容：</source>
        <translation>Replacement: </translation>
    </message>
    <message>
        <source>在%1缓冲区中替换了 %2 处</source>
        <translation>Places replaced in the %1 buffer: %2</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>在%1缓冲区中找不到“%2”</source>
        <translation>“%2” is not in the %1 buffer</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>填充缓冲区</source>
        <translation>Fill buffer</translation>
    </message>
    <message>
        <source>%1缓冲区，共 %2 字节。地址和值为十进制，也可写 0x 开头的十六进制。</source>
        <translation>%1 buffer, %2 bytes in all. Addresses and the value are decimal, or hexadecimal starting with 0x.</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Start address</translation>
    </message>
    <message>
        <source>结束地址</source>
        <translation>End address</translation>
    </message>
    <message>
        <source>填充值</source>
        <translation>Fill value</translation>
    </message>
    <message>
        <source>填充范围</source>
        <translation>Fill range</translation>
    </message>
    <message>
        <source>清除%1缓冲区：所有字节都将不再属于映像（读出为 0xFF）。<byte value="xd"/>
继续吗？</source>
        <translation>Clear the %1 buffer: no byte will belong to the image any more (each reads as 0xFF).<byte value="xd"/>
Go on?</translation>
    </message>
    <message>
        <source>清除缓冲区</source>
        <translation>Clear buffer</translation>
    </message>
    <message>
        <source>扩展或缩小文件缓冲区</source>
        <translation>Grow or shrink buffer</translation>
    </message>
    <message>
        <source>%1缓冲区已用 %2 字节，共 %3 字节。<byte value="xd"/>
扩展时新增的字节为 0xFF；缩小时新大小之后的字节不再属于映像。</source>
        <translation>%1 buffer: %2 of %3 bytes used.<byte value="xd"/>
Growing adds bytes of 0xFF; shrinking takes the bytes after the new size out of the image.</translation>
    </message>
    <message>
        <source>已用大小（字节）</source>
        <translation>Used size (bytes)</translation>
    </message>
</context>
<context>
    <name>avrpilot::FileMenuPresenter</name>
    <message>
        <source>avrdude 正在运行：请等它结束后再试。</source>
        <translation>avrdude is running: try again when it has finished.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>不能启动程序的另一个副本：</source>
        <translation>Cannot start another copy of the program:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>打开器件文件</source>
        <translation>Open device file</translation>
    </message>
    <message>
        <source>器件文件(*.avrp)</source>
        <translation>Device files (*.avrp)</translation>
    </message>
    <message>
        <source>不能重新载入器件文件：</source>
        <translation>Cannot load the device file again:</translation>
    </message>
    <message>
        <source>器件文件出错</source>
        <translation>Device file error</translation>
    </message>
    <message>
        <source>放弃对器件文件 %1 的修改，重新从磁盘载入吗？</source>
        <translation>Discard the changes to the device file %1 and load it again from disk?</translation>
    </message>
    <message>
        <source>没有可另存的%1图像：请先载入文件或从芯片读取。</source>
        <translation>There is no %1 image to save: load a file or read the chip first.</translation>
    </message>
    <message>
        <source>%1图像不能另存为 Intel HEX 文件：</source>
        <translation>The %1 image cannot be saved as an Intel HEX file:</translation>
    </message>
    <message>
        <source>另存程序(FALSH)文件为</source>
        <translation>Save program (FLASH) file as</translation>
    </message>
    <message>
        <source>另存数据(EEPROM)文件为</source>
        <translation>Save data (EEPROM) file as</translation>
    </message>
    <message>
        <source>hex文件(*.hex)</source>
        <translation>HEX files (*.hex)</translation>
    </message>
    <message>
        <source>eep文件(*.eep)</source>
        <translation>EEP files (*.eep)</translation>
    </message>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>另存器件文件为</source>
        <translation>Save device file as</translation>
    </message>
    <message>
        <source>%1图像不能写入器件文件：</source>
        <translation>The %1 image cannot go into the device file:</translation>
    </message>
    <message>
        <source>不能打开器件文件：</source>
        <translation>Cannot open the device file:</translation>
    </message>
    <message>
        <source>器件文件中有些选择没有恢复，其余的都已恢复：</source>
        <translation>Some choices of the device file were not restored; all the others were:</translation>
    </message>
    <message>
        <source>芯片库中没有芯片 %1（种类 %2，厂家 %3）。</source>
        <translation>The catalogue has no chip %1 (kind %2, manufacturer %3).</translation>
    </message>
    <message>
        <source>芯片库中 %1 的数据与器件文件中的不同，以芯片库为准：代号 %2（文件中 %3），芯片ID %4（%5），FLASH %6 字节（%7），EEPROM %8 字节（%9）。</source>
        <translation>The catalogue&apos;s data for %1 differ from the device file&apos;s, and the catalogue&apos;s are used: code %2 (file: %3), signature %4 (%5), FLASH bytes %6 (%7), EEPROM bytes %8 (%9).</translation>
    </message>
    <message>
        <source>编程器列表中没有编程器 %1，它的端口 %2 和速度 %3 也没有恢复。</source>
        <translation>The programmer list has no programmer %1, so its port %2 and speed %3 were not restored either.</translation>
    </message>
    <message>
        <source>编程器 %1 的端口列表中没有 %2。</source>
        <translation>The port list of programmer %1 has no %2.</translation>
    </message>
    <message>
        <source>编程器 %1 的速度列表中没有 %2。</source>
        <translation>The speed list of programmer %1 has no %2.</translation>
    </message>
    <message>
        <source>编程器 %1 没有波特率可选，波特率 %2 没有使用。</source>
        <translation>Programmer %1 takes no baud rate, so the baud rate %2 was not used.</translation>
    </message>
    <message>
        <source>器件文件要给以后的每一条 avrdude 命令加上附加参数：</source>
        <translation>The device file adds these options to every avrdude command from now on:</translation>
    </message>
    <message>
        <source>要使用这些参数吗？</source>
        <translation>Use these options?</translation>
    </message>
    <message>
        <source>附加参数 %1 没有使用。</source>
        <translation>The further options %1 were not used.</translation>
    </message>
    <message>
        <source>不能打开 %1：</source>
        <translation>Cannot open %1:</translation>
    </message>
    <message>
        <source>只能打开器件文件（.avrp）和 HEX 文件（.hex、.a90、.bin、.eep）。</source>
        <translation>Only device files (.avrp) and image files (.hex, .a90, .bin, .eep) can be opened.</translation>
    </message>
    <message>
        <source>器件文件 %1 有未保存的修改。</source>
        <translation>The device file %1 has unsaved changes.</translation>
    </message>
    <message>
        <source>要先保存修改吗？</source>
        <translation>Save the changes first?</translation>
    </message>
</context>
<context>
    <name>avrpilot::HelpWindow</name>
    <message>
        <source>帮助文档</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>搜索（回车：下一处）</source>
        <translation>Search (Enter: next)</translation>
    </message>
    <message>
        <source>没有找到“%1”</source>
        <translation>“%1” not found</translation>
    </message>
    <message>
        <source>找到 %1 处</source>
        <translation>Places found: %1</translation>
    </message>
</context>
<context>
    <name>avrpilot::LanguageMenu</name>
    <message>
        <source>界面语言(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>As the desktop</translation>
    </message>
    <message>
        <source>界面语言将在下次启动本软件时更换。</source>
        <translation>The language changes when the program is next started.</translation>
    </message>
    <message>
        <source>提示信息！</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>avrpilot::MainWindow</name>
    <message>
        <source>Qorvath写的编程软件 V1.0:</source>
        <translation>Qorvath&apos;s programmer V1.0:</translation>
    </message>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
</context>
<context>
    <name>avrpilot::OutputWindow</name>
    <message>
        <source>……（较早的输出已省略，完整记录见 avrdude.log）……
</source>
        <translation>…… (earlier output left out; the whole record is in avrdude.log) ……
</translation>
    </message>
    <message>
        <source>查看区域</source>
        <translation>Memory shown</translation>
    </message>
    <message>
        <source>查看地址(十进制)</source>
        <translation>Go to address (decimal)</translation>
    </message>
    <message>
        <source>保存设置(十进制)</source>
        <translation>Save range (decimal)</translation>
    </message>
    <message>
        <source>填充设置(十进制)</source>
        <translation>Fill range (decimal)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>用更慢的速度重试</source>
        <translation>Retry slower</translation>
    </message>
</context>
<context>
    <name>avrpilot::ProductionView</name>
    <message>
        <source>打开生产记录</source>
        <translation>Open production record</translation>
    </message>
    <message>
        <source>生产记录文件夹...</source>
        <translation>Production record folder...</translation>
    </message>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>设置序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>每块板子的序列号在写入前放进映像，文件本身不变；写入成功后序列号按步长增加。</source>
        <translation>Each board&apos;s serial number goes into the image before the write; the file itself stays as it is. After a good write the number moves on by the step.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>内部RC校准</source>
        <translation>RC calibration</translation>
    </message>
    <message>
        <source>写入前从芯片读出它的校准字节，放进映像中的这个地址。</source>
        <translation>Before the write, the chip&apos;s calibration byte is read and put into the image at this address.</translation>
    </message>
    <message>
        <source>本月还没有生产记录：<byte value="xd"/>
%1</source>
        <translation>There is no production record for this month yet:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>没有能打开生产记录的程序：<byte value="xd"/>
%1</source>
        <translation>No program could open the production record:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>生产记录文件夹</source>
        <translation>Production record folder</translation>
    </message>
    <message>
        <source>每月一个 CSV 文件；留空则放在 avrdude.log 旁边。</source>
        <translation>One CSV file a month; leave it empty to keep the record beside avrdude.log.</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>文件夹不存在：<byte value="xd"/>
%1</source>
        <translation>The folder does not exist:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>通过 %1  失败 %2</source>
        <translation>Pass %1  Fail %2</translation>
    </message>
</context>
<context>
    <name>avrpilot::SlotEditMark</name>
    <message>
        <source>缓冲区已修改，尚未保存到文件</source>
        <translation>The buffer has changes not yet saved to a file</translation>
    </message>
</context>
</TS>
