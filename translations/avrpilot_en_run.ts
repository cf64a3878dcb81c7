<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AutoProgram</name>
    <message>
        <source>所选芯片的FLASH大小未知，无法检查片空，<byte value="xd"/>
操作终止！</source>
        <translation>The selected chip&apos;s FLASH size is unknown; no blank check is possible,<byte value="xd"/>
operation stopped!</translation>
    </message>
    <message>
        <source>所选芯片的FLASH大小为%1字节，超过了avrdude所知的最大FLASH（%2字节），请检查器件库中的FALSH空间。<byte value="xd"/>
无法检查片空，操作终止！</source>
        <translation>The selected chip&apos;s FLASH size of %1 bytes is above the largest FLASH avrdude knows (%2 bytes); check the catalogue&apos;s FLASH size.<byte value="xd"/>
No blank check is possible, operation stopped!</translation>
    </message>
</context>
<context>
    <name>AvrdudeProgrammers</name>
    <message>
        <source>avrdude 7.1 不把 -B 发给 %1：ISP 时钟由编程器自己的固件决定，这里的“速度”是串口波特率（-b），ArduinoISP 用 19200。</source>
        <translation>avrdude 7.1 does not pass -B to %1: its own firmware sets the ISP clock; the “speed” here is the serial baud rate (-b), 19200 for ArduinoISP.</translation>
    </message>
    <message>
        <source>%1 经芯片里的引导程序编程，没有 ISP 时钟可设。</source>
        <translation>%1 programs through the chip&apos;s boot loader; there is no ISP clock to set.</translation>
    </message>
    <message>
        <source>avrdude 7.1 对 %1 不用 -B，ISP 时钟不能在这里设。</source>
        <translation>avrdude 7.1 does not use -B for %1; the ISP clock cannot be set here.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1为空，操作终止！</source>
        <translation>%1 is empty, operation stopped!</translation>
    </message>
    <message>
        <source>%1“%2”不能用作 avrdude 的参数，操作终止！<byte value="xd"/>
请检查器件库中的这一项。</source>
        <translation>%1 “%2” cannot be used as an avrdude argument, operation stopped!<byte value="xd"/>
Check this entry of the catalogue.</translation>
    </message>
    <message>
        <source>芯片代号</source>
        <translation>The chip code</translation>
    </message>
    <message>
        <source>编程器型号</source>
        <translation>The programmer type</translation>
    </message>
    <message>
        <source>编程器速度</source>
        <translation>The programmer speed</translation>
    </message>
    <message>
        <source>端口“%1”不能用作 avrdude 的参数，操作终止！</source>
        <translation>The port “%1” cannot be used as an avrdude argument, operation stopped!</translation>
    </message>
    <message>
        <source>波特率“%1”不是整数，操作终止！</source>
        <translation>The baud rate “%1” is not a whole number, operation stopped!</translation>
    </message>
    <message>
        <source>附加参数“%1”不是 avrdude 的选项（选项是 - 加一个字母，如 -V），操作终止！</source>
        <translation>The further option “%1” is no avrdude option (an option is - and a letter, such as -V), operation stopped!</translation>
    </message>
    <message>
        <source>附加参数不能含 -%1：芯片（-p）、编程器（-c）、端口（-P）、操作（-U）和配置文件（-C）由本程序设置，请在列表中选。操作终止！</source>
        <translation>The further options cannot hold -%1: the chip (-p), programmer (-c), port (-P), operations (-U) and configuration file (-C) are set by this program; choose them in the lists. Operation stopped!</translation>
    </message>
    <message>
        <source>附加参数里的 -? 只让 avrdude 显示用法，不操作芯片，操作终止！</source>
        <translation>-? in the further options only makes avrdude show its usage and does nothing with the chip, operation stopped!</translation>
    </message>
    <message>
        <source>附加参数里的 -%1 缺少它的值，操作终止！</source>
        <translation>-%1 in the further options lacks its value, operation stopped!</translation>
    </message>
    <message>
        <source>avrdude 没有选项 -%1（附加参数“%2”），操作终止！</source>
        <translation>avrdude has no option -%1 (further options “%2”), operation stopped!</translation>
    </message>
</context>
<context>
    <name>EepromKeeping</name>
    <message>
        <source>保留EEPROM失败：读到的 EEPROM 内容不能打开，FALSH 未写入。</source>
        <translation>Keep EEPROM failed: the EEPROM read cannot be opened; the FLASH was not written.</translation>
    </message>
    <message>
        <source>保留EEPROM失败：读到的 EEPROM 内容不是 %1 字节，FALSH 未写入。</source>
        <translation>Keep EEPROM failed: the EEPROM read is not %1 bytes long; the FLASH was not written.</translation>
    </message>
    <message>
        <source>保留EEPROM失败：%1，FALSH 未写入。</source>
        <translation>Keep EEPROM failed: %1; the FLASH was not written.</translation>
    </message>
</context>
<context>
    <name>LockModes</name>
    <message>
        <source>不加锁</source>
        <translation>not locked</translation>
    </message>
    <message>
        <source>SPM 不能改写%1</source>
        <translation>SPM cannot rewrite %1</translation>
    </message>
    <message>
        <source>SPM 不能改写%1，在%2运行的 LPM 也不能读出%1</source>
        <translation>SPM cannot rewrite %1, and LPM running in %2 cannot read %1 either</translation>
    </message>
    <message>
        <source>在%2运行的 LPM 不能读出%1</source>
        <translation>LPM running in %2 cannot read %1</translation>
    </message>
    <message>
        <source>不加锁，编程器可以读写 FLASH、EEPROM 和熔丝位</source>
        <translation>not locked; a programmer can read and write the FLASH, the EEPROM and the fuses</translation>
    </message>
    <message>
        <source>FLASH 和 EEPROM 将不能再写入（仍可读出），熔丝位也不能再更改</source>
        <translation>the FLASH and the EEPROM can no longer be written (they can still be read), and the fuses can no longer be changed</translation>
    </message>
    <message>
        <source>FLASH 和 EEPROM 将不能再读出或写入，熔丝位也不能再更改</source>
        <translation>the FLASH and the EEPROM can no longer be read or written, and the fuses can no longer be changed</translation>
    </message>
    <message>
        <source>LB2 已编程而 LB1 未编程，这不是数据手册列出的锁定模式，效果不确定</source>
        <translation>LB2 programmed and LB1 unprogrammed is no lock mode the datasheet lists; its effect is uncertain</translation>
    </message>
    <message>
        <source>应用区</source>
        <translation>the application section</translation>
    </message>
    <message>
        <source>引导区</source>
        <translation>the boot section</translation>
    </message>
    <message>
        <source>存储器：</source>
        <translation>Memory: </translation>
    </message>
    <message>
        <source>应用区：</source>
        <translation>Application section: </translation>
    </message>
    <message>
        <source>引导区：</source>
        <translation>Boot section: </translation>
    </message>
    <message>
        <source>应用区和引导区的锁定只限制芯片自己的 SPM 和 LPM，不限制编程器的读写</source>
        <translation>The application and boot section locks only restrict the chip&apos;s own SPM and LPM, not what a programmer reads and writes</translation>
    </message>
</context>
<context>
    <name>ProductionPatch</name>
    <message>
        <source>avrdude 没有读出芯片的校准字节，操作终止！</source>
        <translation>avrdude read no calibration byte from the chip. Stopped!</translation>
    </message>
    <message>
        <source>芯片只有 %1 个校准字节，没有第 %2 个（从 0 起），操作终止！</source>
        <translation>The chip has calibration bytes: %1; there is no byte %2 (counted from 0). Stopped!</translation>
    </message>
</context>
<context>
    <name>ProductionRecord</name>
    <message>
        <source>生产记录不是普通文件，无法写入：<byte value="xd"/>
</source>
        <translation>The production record is not a regular file and cannot be written:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>生产记录无法打开：%1<byte value="xd"/>
%2</source>
        <translation>The production record cannot be opened: %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>生产记录写入失败：%1<byte value="xd"/>
%2</source>
        <translation>Writing the production record failed: %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ReadFiles</name>
    <message>
        <source>无法创建读取芯片用的临时文件夹，操作终止！<byte value="xd"/>
</source>
        <translation>The temporary folder for reading the chip cannot be made, operation stopped!<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>RunHints</name>
    <message>
        <source>没有打开 USB 编程器的权限：请以管理员身份运行或安装驱动</source>
        <translation>No permission to open the USB programmer: run as administrator or install the driver</translation>
    </message>
    <message>
        <source>没有打开 USB 编程器的权限：用 lsusb 查出编程器的 USB ID（厂商:产品），在 /etc/udev/rules.d/71-avrpilot-local.rules 为这个 ID 加入带 TAG+=&quot;uaccess&quot; 的规则，然后重新插上编程器</source>
        <translation>No permission to open the USB programmer: find its USB ID (vendor:product) with lsusb, add a rule with TAG+=&quot;uaccess&quot; for that ID to /etc/udev/rules.d/71-avrpilot-local.rules, then plug the programmer in again</translation>
    </message>
    <message>
        <source>没有打开 USB 编程器的权限：在 /etc/udev/rules.d/71-avrpilot-local.rules 加入规则 %1，然后重新插上编程器</source>
        <translation>No permission to open the USB programmer: add the rule %1 to /etc/udev/rules.d/71-avrpilot-local.rules, then plug the programmer in again</translation>
    </message>
    <message>
        <source>没有串口 %1 的权限：把用户加入 dialout 组（sudo usermod -aG dialout $USER），然后重新登录</source>
        <translation>No permission for the serial port %1: add the user to the dialout group (sudo usermod -aG dialout $USER), then log in again</translation>
    </message>
    <message>
        <source>串口 %1 不存在：请检查编程器端口和连接</source>
        <translation>The serial port %1 does not exist: check the programmer port and the connection</translation>
    </message>
    <message>
        <source>无法打开串口 %1（%2）：请检查编程器端口和连接，并关闭占用它的程序</source>
        <translation>Cannot open the serial port %1 (%2): check the programmer port and the connection, and close any program holding it</translation>
    </message>
    <message>
        <source>芯片签名 %1 与所选的 %2 不符</source>
        <translation>The chip signature %1 does not match the selected %2</translation>
    </message>
    <message>
        <source>，这是 %1</source>
        <translation>; it is %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>：请检查芯片型号</source>
        <translation>: check the chip type</translation>
    </message>
    <message>
        <source>：请选择该芯片型号</source>
        <translation>: select that chip type</translation>
    </message>
    <message>
        <source>没有给出文件：请先载入或选择文件</source>
        <translation>No file given: load or choose a file first</translation>
    </message>
    <message>
        <source>文件 %1 不能读取（%2）：请检查文件路径</source>
        <translation>The file %1 cannot be read (%2): check the file path</translation>
    </message>
    <message>
        <source>校验不一致：芯片内容与文件不同</source>
        <translation>Verify mismatch: the chip differs from the file</translation>
    </message>
    <message>
        <source>校验不一致：第一个不同的地址是 %1</source>
        <translation>Verify mismatch: the first differing address is %1</translation>
    </message>
    <message>
        <source>未找到 USB 编程器：请检查 USB 连接和编程器型号</source>
        <translation>No USB programmer found: check the USB connection and the programmer type</translation>
    </message>
    <message>
        <source>芯片无应答：请检查接线、电源和时钟，或选择较慢的速度</source>
        <translation>The chip does not answer: check the wiring, the power and the clock, or choose a slower speed</translation>
    </message>
    <message>
        <source>芯片不空：FLASH 中已有数据，其后的各项均未执行；要覆盖旧内容请勾选“擦除芯片”</source>
        <translation>The chip is not blank: the FLASH holds data, and none of the later items ran; tick “Erase chip” to overwrite it</translation>
    </message>
    <message>
        <source>编程器无应答：请检查编程器端口和编程器型号</source>
        <translation>The programmer does not answer: check the programmer port and the programmer type</translation>
    </message>
    <message>
        <source>未勾选“校验芯片ID码”：avrdude 带 -F 运行，没有核对芯片签名</source>
        <translation>“Check signature” is not ticked: avrdude ran with -F and did not check the chip signature</translation>
    </message>
    <message>
        <source>；</source>
        <translation>. </translation>
    </message>
    <message>
        <source>，操作已照常进行</source>
        <translation>; the operation went ahead anyway</translation>
    </message>
    <message>
        <source>器件库中芯片种类“%1”的芯片表不能读取，未在其中查找</source>
        <translation>The catalogue&apos;s chip tables of the chip kinds “%1” cannot be read and were not searched</translation>
    </message>
    <message>
        <source>”、“</source>
        <translation>”, “</translation>
    </message>
    <message>
        <source>avrdude 已有 %1 秒没有进展，可能已停止响应：编程器与电脑或芯片的连接可能已断开，或编程器已死机。请按“取消”结束本次操作，检查连接后再试。</source>
        <translation>avrdude has made no progress for %1 seconds and may have stopped answering: the programmer&apos;s link to the computer or the chip may be broken, or the programmer has hung. Press “Cancel” to end this operation, check the connections and try again.</translation>
    </message>
    <message>
        <source>avrdude 停止响应：请检查编程器与电脑、芯片的连接和电源，重新插上编程器后再试</source>
        <translation>avrdude stopped answering: check the programmer&apos;s links to the computer and the chip and the power, plug the programmer in again and try again</translation>
    </message>
</context>
<context>
    <name>RunOutcome</name>
    <message>
        <source>avrdude 已结束（退出码 0）</source>
        <translation>avrdude finished (exit code 0)</translation>
    </message>
    <message>
        <source>avrdude 失败（退出码 %1）</source>
        <translation>avrdude failed (exit code %1)</translation>
    </message>
    <message>
        <source>avrdude 异常结束（被信号终止）</source>
        <translation>avrdude ended abnormally (killed by a signal)</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>avrdude 无法启动</source>
        <translation>avrdude could not be started</translation>
    </message>
    <message>
        <source>未运行</source>
        <translation>Not run</translation>
    </message>
    <message>
        <source>未运行：%1</source>
        <translation>Not run: %1</translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message>
        <source>运行记录未能写入（%1）：%2</source>
        <translation>The run record could not be written (%1): %2</translation>
    </message>
</context>
<context>
    <name>RunScheduler</name>
    <message>
        <source>创建进程失败</source>
        <translation>Could not create the process</translation>
    </message>
    <message>
        <source>以 %1 重试成功</source>
        <translation>Retried at %1: the chip answered</translation>
    </message>
    <message>
        <source>更慢的速度芯片也无应答</source>
        <translation>The chip did not answer at the slower speeds either</translation>
    </message>
    <message>
        <source>芯片无应答，以 %1 重试......</source>
        <translation>No answer from the chip; retrying at %1......</translation>
    </message>
</context>
</TS>
