<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AtomicFile</name>
    <message>
        <source>磁盘已满，没有剩余空间</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>没有写入权限（文件或文件夹是只读的）</source>
        <translation>no write permission (the file or folder is read-only)</translation>
    </message>
    <message>
        <source>该路径上不是普通文件</source>
        <translation>the path is not a regular file</translation>
    </message>
    <message>
        <source>源文件读取出错</source>
        <translation>reading the source file failed</translation>
    </message>
    <message>
        <source>源文件读取出错（%1）</source>
        <translation>reading the source file failed (%1)</translation>
    </message>
    <message>
        <source>写入出错</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>写入出错（%1）</source>
        <translation>writing failed (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>设置不能写入 program.ini：%1。<byte value="xd"/>
%2<byte value="xd"/>
文件保持原样，以后写入设置时会再试。</source>
        <translation>The settings cannot be written to program.ini: %1.<byte value="xd"/>
%2<byte value="xd"/>
The file stays as it was; the next settings write tries again.</translation>
    </message>
    <message>
        <source>program.ini 正被另一个程序锁定，设置暂未保存，锁定解除后会自动写入。<byte value="xd"/>
%1</source>
        <translation>program.ini is locked by another program; the settings are not saved yet and are written once the lock is gone.<byte value="xd"/>
%1</translation>
    </message>
</context>
</TS>
