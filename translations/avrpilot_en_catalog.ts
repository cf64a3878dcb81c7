<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CatalogDb</name>
    <message>
        <source>芯片数据载入失败！</source>
        <translation>Loading the chip data failed!</translation>
    </message>
    <message>
        <source>编程器端口数据载入失败！</source>
        <translation>Loading the programmer port data failed!</translation>
    </message>
    <message>
        <source>芯片种类数据载入失败！</source>
        <translation>Loading the chip kinds failed!</translation>
    </message>
    <message>
        <source>生产厂家数据载入失败！</source>
        <translation>Loading the manufacturers failed!</translation>
    </message>
    <message>
        <source>芯片型号数据载入失败！</source>
        <translation>Loading the chip types failed!</translation>
    </message>
    <message>
        <source>编程器型号数据载入失败！</source>
        <translation>Loading the programmer types failed!</translation>
    </message>
    <message>
        <source>器件数据库正被另一个程序锁定，等待%1秒后仍不能读取，程序不能继续运行。<byte value="xd"/>
%2<byte value="xd"/>
请关闭正在修改它的程序，然后重新启动本程序。</source>
        <translation>The catalogue is locked by another program and could still not be read after %1 seconds; the program cannot go on.<byte value="xd"/>
%2<byte value="xd"/>
Close the program that is changing it, then start this program again.</translation>
    </message>
    <message>
        <source>数据库已损坏!程序不能继续运行</source>
        <translation>The catalogue is damaged! The program cannot go on</translation>
    </message>
</context>
<context>
    <name>CatalogReport</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示信息！</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>ProgrammerLists</name>
    <message>
        <source>ISP 时钟（-B）</source>
        <translation>ISP clock (-B)</translation>
    </message>
    <message>
        <source>串口波特率（-b）</source>
        <translation>Serial baud rate (-b)</translation>
    </message>
    <message>
        <source>时钟不可设</source>
        <translation>No clock</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>ProgrammerSetup</name>
    <message>
        <source>序列号 %1</source>
        <translation>serial number %1</translation>
    </message>
    <message>
        <source>插着 %1 个 %2：avrdude 7.1 不能用 -P 选其中一个，只用它找到的第一个</source>
        <translation>%1 × %2 plugged in: avrdude 7.1 cannot pick one with -P and uses the first it finds</translation>
    </message>
    <message>
        <source>插着 %1 个 %2，其中 %3 个没有 avrdude 能用 -P 选的序列号</source>
        <translation>%1 × %2 plugged in, %3 of them without a serial number avrdude can pick with -P</translation>
    </message>
</context>
<context>
    <name>ProgrammingInterface</name>
    <message>
        <source>%1 只能用 TPI 编程，而所选编程器 %2 不能做 TPI（avrdude 只让它做 %3）。请换用能做 TPI 的编程器（如 usbasp、usbtiny、avrisp2）。另外，TPI 编程时芯片须接 5 V 供电，低于 5 V 时不能写入。</source>
        <translation>%1 can only be programmed over TPI, and the selected programmer %2 cannot do TPI (avrdude lets it do %3 only). Use a programmer that can do TPI (such as usbasp, usbtiny, avrisp2). Also, the chip needs a 5 V supply for TPI programming; below 5 V it cannot be written.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>提示信息！</source>
        <translation>Note</translation>
    </message>
</context>
</TS>
