<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>KQShortcutLocalizable</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
</context>
<context>
    <name>KXLanguage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Follow The System</source>
        <translation>Seguir el sistema</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Restart app tips</source>
        <translation>El nuevo idioma se aplicará cuando Velmora vuelva a iniciarse. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>Nothing</source>
        <translation>Ninguno</translation>
    </message>
</context>
</TS>
