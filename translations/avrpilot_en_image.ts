<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>HexCheck</name>
    <message>
        <source>不是以冒号开头</source>
        <translation>does not begin with a colon</translation>
    </message>
    <message>
        <source>含有不是十六进制数字的字符</source>
        <translation>holds a character that is not a hex digit</translation>
    </message>
    <message>
        <source>的类型未知</source>
        <translation>has an unknown type</translation>
    </message>
    <message>
        <source>是长度不为2的扩展地址记录</source>
        <translation>is an extended address record whose length is not 2</translation>
    </message>
    <message>
        <source>第%1行记录%2</source>
        <translation>The record on line %1 %2</translation>
    </message>
    <message>
        <source>内存操作错误，文件不能打开</source>
        <translation>Memory error: the file cannot be opened</translation>
    </message>
    <message>
        <source>校验和不正确</source>
        <translation>wrong checksum</translation>
    </message>
    <message>
        <source>找不到文件结束标志</source>
        <translation>no end-of-file record</translation>
    </message>
    <message>
        <source>要载入的文件太大了</source>
        <translation>The file is too large to load</translation>
    </message>
</context>
<context>
    <name>ImageFileSlot</name>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>载入文件出错</source>
        <translation>Load error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>路径中有换行符。</source>
        <translation>The path holds a line break.</translation>
    </message>
    <message>
        <source>路径中有GBK编码不能表示的字符。</source>
        <translation>The path holds a character that GBK cannot represent.</translation>
    </message>
    <message>
        <source>路径的开头或结尾是空白字符。</source>
        <translation>The path begins or ends with a blank.</translation>
    </message>
    <message>
        <source>此文件路径不能记入历史记录，本次仍可使用，下次启动时不会出现在列表中：<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>This file path cannot be kept in the history; it can be used now, but will not be in the list at the next start:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>请选择FLASH文件</source>
        <translation>Choose a FLASH file</translation>
    </message>
    <message>
        <source>hex文件(*.hex)</source>
        <translation>HEX files (*.hex)</translation>
    </message>
    <message>
        <source>a90文件(*.a90)</source>
        <translation>A90 files (*.a90)</translation>
    </message>
    <message>
        <source>bin文件(*.bin)</source>
        <translation>Binary files (*.bin)</translation>
    </message>
    <message>
        <source>FALSH文件不存在!</source>
        <translation>The FLASH file does not exist!</translation>
    </message>
    <message>
        <source>打开FALSH文件时，文件不能成功复制到!</source>
        <translation>Opening the FLASH file: the file could not be copied to!</translation>
    </message>
    <message>
        <source>FALSH文件出错!</source>
        <translation>FLASH file error!</translation>
    </message>
    <message>
        <source>请选择EEPROM文件</source>
        <translation>Choose an EEPROM file</translation>
    </message>
    <message>
        <source>eep文件(*.eep)</source>
        <translation>EEP files (*.eep)</translation>
    </message>
    <message>
        <source>EEPROM文件不存在!</source>
        <translation>The EEPROM file does not exist!</translation>
    </message>
    <message>
        <source>打开EEPROM文件时，文件不能成功复制到!</source>
        <translation>Opening the EEPROM file: the file could not be copied to!</translation>
    </message>
    <message>
        <source>EEPROM文件出错!</source>
        <translation>EEPROM file error!</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>UnsavedEdits</name>
    <message>
        <source>载入文件</source>
        <translation>loading a file</translation>
    </message>
    <message>
        <source>从芯片读出的内容</source>
        <translation>what is read from the chip</translation>
    </message>
    <message>
        <source>%1缓冲区中有未保存的修改，%2会替换它们，修改将丢失。<byte value="xd"/>
继续吗？</source>
        <translation>The %1 buffer holds unsaved edits; %2 replaces them and the edits are lost.<byte value="xd"/>
Go on?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1缓冲区中有未保存的修改，退出后修改将丢失。<byte value="xd"/>
仍要退出吗？</source>
        <translation>The %1 buffer holds unsaved edits; they are lost when the program ends.<byte value="xd"/>
Quit anyway?</translation>
    </message>
    <message>
        <source>和</source>
        <translation> and </translation>
    </message>
</context>
</TS>
