<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>en %1: %2 a las %3, el %4</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>en %1: %2 a las %3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Asunto: %1 Acción: %2 Hora: %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>Alertas, sonidos y acciones en el minuto de cada evento</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>recordatorio;alarma;alerta;agenda;temporizador;evento;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>Añadir evento</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>no tiene día de vencimiento</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>el día «%1» no se lee como una fecha (el reloj escribe los días como «%2»)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>el día «%1» no está escrito como lo escribe el reloj («%2»)</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>no tiene minuto de vencimiento</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>el minuto «%1» no se lee como una hora (el reloj escribe los minutos como «%2»)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>el minuto «%1» no está escrito como lo escribe el reloj («%2»)</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>Nunca vence: %1.</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>Ejecutar programa</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>Solo alarma</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>Cerrar programa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>Alertas, sonidos y acciones en el minuto de cada evento</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory es un recordatorio de escritorio. Usted lleva una lista de eventos programados; en el minuto de cada evento, Kelvory muestra una alerta en el escritorio, reproduce un sonido y realiza la acción del evento.</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>Ejecutar un programa, abrir una página web o un documento, terminar los procesos de un programa o descargar un archivo</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>Apagar o reiniciar el equipo, o simplemente hacer sonar la alarma</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>Repetir un evento a diario, los días laborables, cada semana, cada mes o cada año</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>Ofrece limpiar los eventos cuyo momento pasó mientras no estaba en marcha</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl añade, lista y elimina eventos desde una terminal o un script</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>«%1» (%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>No hay eventos</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>Próximo: %1, hoy a las %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>Próximo: %1, mañana a las %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>Próximo: %1, %3 a las %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>Otros %1 eventos tampoco se dispararán; la lista los marca.</translation>
    </message>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>El archivo de eventos %1 fue sustituido por otro archivo: a partir de ahora se disparan sus eventos.</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>El archivo de eventos %1 ya no está (se eliminó, o su carpeta se movió o se renombró): los eventos ya leídos siguen; un archivo que vuelva a su sitio se lee al momento.</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>A diario</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Laborables</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>Asunto: %1 Acción: %2 Hora: %3 y %4 más perdidos mientras el reloj saltaba</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>Asunto: %1 Acción: %2 Hora: %3 y %4 más perdidos mientras Kelvory no estaba en marcha</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>Asunto: %1 Acción: %2 Hora: %3 perdido mientras el reloj saltaba</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>Asunto: %1 Acción: %2 Hora: %3 perdido mientras Kelvory no estaba en marcha</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>el programa de apertura terminó por la señal %1</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>el programa de apertura no lo entendió</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>ningún programa de aquí lo abre (xdg-open no encontró ningún método)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>el programa que lo abre falló</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>sin permiso para leerlo</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>el programa de apertura terminó con el estado %1</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>sin permiso para leerlo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>una tubería</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>no es un sonido WAV, MP3, OGG ni FLAC</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>no se pudieron cargar las bibliotecas de sonido</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>un sonido de un formato que no se puede reproducir</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>dañado o de un formato desconocido</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>no contiene ningún sonido</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Excepción %1: %2</translation>
    </message>
</context>
<context>
    <name>kelvory</name>
    <message>
        <source>Usage: kelvory [-C DIR | --default-folder] [--add]
A desktop reminder: shows an alert, plays a sound and performs each event&apos;s action at its minute.

Options:
  -C DIR, --directory DIR  change into DIR first; the program works in its working directory, with
                           qrd.mdb (the events; create it with kelvory-init), alarm.wav and FORM.INI
  --default-folder         work in ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory), first preparing
                           what is missing there as kelvory-init does (the menu entry starts so)
  --add                    open the wizard for a new event: in the copy that runs in the folder, else
                           once the main window is shown (the menu entry&apos;s &quot;Add event&quot;)
  -h, --help               show this help and exit
  --version                show the version and licence and exit

Settings: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Environment: KELVORY_TRACE=1 writes timing lines to standard error.

Only one copy runs per login session. Exit codes: 0 on a normal end and for a second copy,
1 when the program cannot start (no qrd.mdb, a damaged qrd.mdb, no alarm.wav), 2 for an unknown option
(or -C with --default-folder).
</source>
        <extracomment>The option words stay as they are typed.</extracomment>
        <translation>Uso: kelvory [-C CARPETA | --default-folder] [--add]
Un recordatorio de escritorio: muestra una alerta, reproduce un sonido y realiza la acción de cada evento
en su minuto.

Opciones:
  -C CARPETA, --directory CARPETA
                           cambiar primero a CARPETA; el programa trabaja en su carpeta de trabajo, con
                           qrd.mdb (los eventos; créelo con kelvory-init), alarm.wav y FORM.INI
  --default-folder         trabajar en ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory), preparando antes
                           lo que falte allí como hace kelvory-init (así arranca la entrada del menú)
  --add                    abrir el asistente para un evento nuevo: en la copia que se ejecuta en la
                           carpeta, o si no en cuanto aparezca la ventana principal («Añadir evento» de
                           la entrada del menú)
  -h, --help               mostrar esta ayuda y salir
  --version                mostrar la versión y la licencia y salir

Ajustes: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Entorno: KELVORY_TRACE=1 escribe líneas de tiempos en la salida de error.

Solo se ejecuta una copia por sesión. Códigos de salida: 0 al terminar con normalidad y para una
segunda copia, 1 cuando el programa no puede arrancar (sin qrd.mdb, un qrd.mdb dañado, sin alarm.wav),
2 para una opción desconocida (o -C con --default-folder).
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 necesita una carpeta</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C y --default-folder se excluyen mutuamente</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 se ha dado dos veces</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 está ocupado: se abandonó tras esperar %2 ms el bloqueo de otro programa; no se hizo nada</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 no existe (créelo con kelvory-init)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>en este minuto</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>dentro de %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>dentro de %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>dentro de %1 d %2 h</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority debe ser lowest, low, normal, high o highest, no «%1»</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add necesita un ASUNTO</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add admite un solo ASUNTO (póngalo entre comillas): %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add necesita --at CUÁNDO</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 necesita un valor no vacío</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>una sola acción, no %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill necesita el nombre de archivo de un programa</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>no hay un archivo de sonido legible %1</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, luego %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list no admite argumentos: %1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>evento %1: %2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>evento %1: la regla de repetición «%2» no es daily, weekdays, weekly, monthly ni yearly: se dispara una vez
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export no admite argumentos: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o se ha dado dos veces</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>los UID de los eventos no se conservan en %1: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>evento %1 omitido: %2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>%1 eventos exportados
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>no se puede escribir %1: %2 (no se escribió nada)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>%1 eventos exportados a %2
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>no se puede leer la entrada estándar</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>línea %1 %2 «%3»</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import necesita un ARCHIVO (o - para la entrada estándar)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2: %3; no se importó nada</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2; no se importó nada</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>%1 omitido: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>%1 omitido: su UID %2 ya apareció antes en este archivo
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>%1 omitido: %2 (--once-for-unsupported lo importa una vez)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>%1 importado una vez: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1: su acción «%2» no se importa, solo suena la alarma (--with-actions la conserva)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 no tiene UID: importarlo de nuevo lo añade de nuevo
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1: el evento %2 cambió entretanto; se deja como está
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>importados %1 nuevos, %2 actualizados, %3 sin cambios; omitidos %4 pasados (--all los importa), %5 otros
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync no admite argumentos: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>no hay calendario con el que sincronizar: %1 no tiene [Sync] Url=</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>no incorporado: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>%1 eventos que el calendario ya no lista se conservan aquí; «kelvory-ctl sync --accept-deletions» los elimina
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>sincronización con %1: %2 (%3 hasta entonces)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>sincronizado con %1: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 necesita al menos un NÚMERO</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>«%1» no es un número de evento (los números son enteros desde 1)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>%1 rechazado</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>%1 aceptado de nuevo</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>no hay ningún evento con el número %1
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>otro programa cambió el evento %1 entretanto; se deja como está
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>pruebe «kelvory-ctl --help»
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 necesita una carpeta</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>no se dio ninguna orden (add, list, remove, refuse, unrefuse, export, import o sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>orden desconocida «%1» (add, list, remove, refuse, unrefuse, export, import o sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>no se puede cambiar a %1</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>los formatos del programa anotados en clock-formats (%1) no están instalados aquí; se usan los de esta orden
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>«YYYY-MM-DD HH:MM», «YYYY-MM-DDTHH:MM», «HH:MM», «tomorrow HH:MM», «+Nm» o «+Nh»</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>no se dio ninguna hora: use %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>«%1»: la cantidad debe ser al menos 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>«%1» está demasiado lejos en el futuro</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>«%1»: no existe el día %2-%3-%4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>«%1» no es una hora: use %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>«%1»: la hora debe ser de 00 a 23</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>«%1»: el minuto debe ser de 00 a 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>«%1»: %2 no existe el %3 (el reloj lo salta)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>«%1» ya pasó: %2 es anterior a ahora (%3)</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance debe ser un número entero de minutos de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1: la regla termina (UNTIL) antes de --at</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>%1 añadido: se dispara %2 %3 (%4, %5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>, avisa %1 minutos antes</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat debe ser daily, weekdays, weekly, monthly, yearly o una regla RFC 5545 (FREQ=...), no «%1»</translation>
    </message>
    <message>
        <source>Usage: kelvory-ctl [-C DIR] COMMAND [ARGUMENTS]
Adds, lists, refuses and removes Kelvory&apos;s events from a terminal or a script. Works whether or not
kelvory is running; a running kelvory fires what this writes.

Commands:
  add SUBJECT --at WHEN [ACTION] [--repeat RULE] [--advance MIN] [--sound FILE] [--priority P] [--notes TEXT]
      Adds one event and prints its id and when it fires. Without an action it only alarms.
      ACTION is one of:
        --run CMD           run a program (a command line, split by shell word rules, no shell)
        --open ADDRESS      open a web address or a document
        --kill NAME         end every process of that program (its file name; a folder is dropped)
        --download ADDRESS  download the file into the download folder
        --shutdown          power the computer off
        --restart           restart the computer
      --repeat RULE         fire again after each firing: daily, weekdays (Monday to Friday), weekly,
                            monthly (the same day; a month&apos;s last day where it has none) or yearly
                            (29 February falls on 28 February in other years), or an RFC 5545 rule
                            such as FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL in
                            local time; WHEN is its first occurrence, COUNT counts it); without it, once
      --advance MIN         warn MIN minutes before (alert and sound, no action), each occurrence
      --sound FILE          play FILE instead of alarm.wav (it must exist; stored as a full path)
      --priority P          lowest, low, normal, high or highest (or 0 to 4)
      --notes TEXT          free notes
  list [--all] [--json]
      The events in due order: id, when (in your date and time formats), repeat rule (a calendar rule in
      words), kind, state, subject, path; a text too long for its column is cut and ends in &quot;…&quot;. Events
      that have passed are left out unless --all is given; a repeating event always shows (kelvory
      moves it to its next occurrence when it starts). Events whose date or time is not written as the
      clock writes it are always listed, marked &quot;never due&quot; (the reasons go to standard error): they can
      never fire. --json prints every column of each event whole, for scripts, with &quot;state&quot; upcoming,
      passed or never, &quot;due&quot; as YYYY-MM-DDTHH:MM (null when never), &quot;problem&quot;, &quot;repeat&quot; (the stored
      REPEAT text), &quot;rule&quot; (once, daily, ..., custom for a calendar rule; null for a text that is no
      rule: it fires once) and &quot;words&quot; (the rule as the list says it: &quot;Every 2 weeks on Monday and
      Wednesday, until 31.03.2027&quot;).
  export [--all] [-o FILE]
      Writes the events as an iCalendar file (RFC 5545) to standard output or FILE: the events list
      shows, passed ones too with --all. Events that can never fire are left out and named on standard
      error.
  import [--all] [--once-for-unsupported] [--with-actions] FILE|-
      Adds the events (VEVENT) and to-dos (VTODO) of an iCalendar file, or of standard input for -, at
      their start or due time in local time, an alarm whole minutes before the start as their warning
      (another alarm gives the minute instead); all-day events without an alarm at 09:00. Events already
      imported (the same UID) are updated where they changed, so importing a file again adds nothing.
      Passed events are skipped unless --all. Rules, their exceptions (EXDATE) and alarms before the
      start (a warning) come in; a moved occurrence (RECURRENCE-ID) comes in as an event of its own. A
      repeat rule Kelvory cannot follow (several RRULEs, RDATE, every second, ...) skips the event,
      naming it and why, or imports it once with --once-for-unsupported. Actions (run, open, kill,
      download, shut down, restart) written by kelvory-ctl export are imported only with --with-actions;
      without it such events only alarm.
      A file that does not read is refused with its line, and nothing is written.
  sync [--accept-deletions]
      Syncs the events once with the CalDAV calendar of the settings file&apos;s [Sync] section (Url, User;
      the password from the Secret Service or ~/.netrc): sends what changed here, writes what changed
      there, deletes what was deleted on either side. Exit 1 with the reason when the server cannot be
      reached or refuses, or its listing is not whole; what was done before stays done, and the next
      sync goes on from there. When the calendar drops more than half of the synced events at once,
      they are kept here until --accept-deletions is given or the calendar lists them again.
  remove ID...              deletes the events
  refuse ID...              marks the events refused (struck out; they still fire at their minute)
  unrefuse ID...            takes the mark away again

WHEN is one of:
  2026-12-24 09:00   2026-12-24T09:00   a day and a minute
  09:00              today, or tomorrow when that minute has passed
  today 09:00        today only
  tomorrow 09:00     tomorrow
  +15m  +2h          minutes or hours from now
The current minute counts as not yet passed; an earlier minute is refused.

Options:
  -C DIR, --directory DIR  change into DIR first (the folder with qrd.mdb, as kelvory -C DIR)
  --own-formats            write and read dates and times in this command&apos;s LC_TIME texts, not in those
                           of the program that runs in the folder
  -h, --help               show this help and exit
  --version                show the version and licence and exit

The event file qrd.mdb is never created here (kelvory-init creates it). Dates and times are written in
the formats the running kelvory compares with, which it records in the folder&apos;s clock-formats; without
that file (or with --own-formats) in those of the LC_TIME locale (LC_ALL, then LC_TIME, then LANG).
Every write waits up to 3 s for another program&apos;s lock, is one transaction, and only changes an event
that still holds what this command read. Ids are SQLite row ids; an id can come back after its event
was removed.

Exit codes: 0 done, 1 refused (a moment that has passed, no such id, no qrd.mdb, the file busy or
changed meanwhile, an iCalendar file that does not read, a sync that failed), 2 a command line that is not understood.
</source>
        <extracomment>The command, option and WHEN words (add, --at, tomorrow, daily, ...) stay as they are typed.</extracomment>
        <translation>Uso: kelvory-ctl [-C CARPETA] ORDEN [ARGUMENTOS]
Añade, lista, rechaza y elimina los eventos de Kelvory desde una terminal o un script. Funciona tanto si
kelvory está en marcha como si no; un kelvory en marcha dispara lo que esta orden escribe.

Órdenes:
  add ASUNTO --at CUÁNDO [ACCIÓN] [--repeat REGLA] [--advance MIN] [--sound ARCHIVO] [--priority P] [--notes TEXTO]
      Añade un evento y muestra su número y cuándo se dispara. Sin acción, solo suena la alarma.
      ACCIÓN es una de:
        --run ORDEN         ejecutar un programa (una línea de órdenes, dividida según las reglas de
                            palabras del shell, sin shell)
        --open DIRECCIÓN    abrir una dirección web o un documento
        --kill NOMBRE       terminar todos los procesos de ese programa (su nombre de archivo; una
                            carpeta se descarta)
        --download DIRECCIÓN
                            descargar el archivo en la carpeta de descargas
        --shutdown          apagar el equipo
        --restart           reiniciar el equipo
      --repeat REGLA        volver a dispararse tras cada disparo: daily (a diario), weekdays (de lunes
                            a viernes), weekly (cada semana), monthly (el mismo día; el último día del
                            mes que no lo tenga) o yearly (cada año; el 29 de febrero cae el 28 de
                            febrero los demás años), o una regla RFC 5545 como
                            FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL en hora
                            local; CUÁNDO es su primera repetición, COUNT la cuenta); sin ella, una
                            sola vez
      --advance MIN         avisar MIN minutos antes de cada repetición (aviso y sonido, sin acción)
      --sound ARCHIVO       reproducir ARCHIVO en lugar de alarm.wav (debe existir; se guarda con la ruta
                            completa)
      --priority P          lowest, low, normal, high o highest (o de 0 a 4)
      --notes TEXTO         notas libres
  list [--all] [--json]
      Los eventos por orden de vencimiento: número, cuándo (en sus formatos de fecha y hora), regla de
      repetición (una regla de calendario en palabras), tipo, estado, asunto, ruta; un texto demasiado
      largo para su columna se corta y termina en «…». Los eventos pasados se omiten salvo con --all; un
      evento que se repite aparece siempre (kelvory lo pasa a su siguiente repetición al arrancar). Los
      eventos cuya fecha u hora no está escrita como la escribe el reloj se listan siempre, marcados
      «never due» (los motivos van a la salida de error): nunca pueden dispararse. --json muestra cada
      columna de cada evento completa, para scripts, con &quot;state&quot; upcoming, passed o never, &quot;due&quot; como
      YYYY-MM-DDTHH:MM (null para never), &quot;problem&quot;, &quot;repeat&quot; (el texto REPEAT guardado), &quot;rule&quot; (once,
      daily, ..., custom para una regla de calendario; null para un texto que no es una regla: se
      dispara una vez) y &quot;words&quot; (la regla tal como la dice la lista: «Cada 2 semanas el lunes y
      miércoles, hasta el 31/03/2027»).
  export [--all] [-o ARCHIVO]
      Escribe los eventos como archivo iCalendar (RFC 5545) en la salida estándar o en ARCHIVO: los que
      muestra la lista, y también los pasados con --all. Los eventos que nunca pueden dispararse se
      omiten y se nombran en la salida de error.
  import [--all] [--once-for-unsupported] [--with-actions] ARCHIVO|-
      Añade los eventos (VEVENT) y tareas (VTODO) de un archivo iCalendar, o de la entrada estándar para
      -, a su hora de inicio o de vencimiento en hora local, con una alarma un número entero de minutos
      antes del inicio como su aviso (otra alarma da el minuto en su lugar); los eventos de día completo
      sin alarma a las 09:00. Los eventos ya importados (el mismo UID) se actualizan donde cambiaron, de
      modo que importar de nuevo un archivo no añade nada. Los eventos pasados se omiten salvo con
      --all. Se importan las reglas, sus excepciones (EXDATE) y las alarmas antes del inicio (un aviso);
      una repetición movida (RECURRENCE-ID) se importa como un evento propio. Una regla de repetición
      que Kelvory no puede seguir (varias RRULE, RDATE, cada segundo, ...) hace omitir el evento,
      nombrándolo junto con el motivo, o lo importa una sola vez con --once-for-unsupported. Las
      acciones (ejecutar, abrir, terminar, descargar, apagar, reiniciar) escritas por kelvory-ctl export
      solo se importan con --with-actions; sin ella, esos eventos solo hacen sonar la alarma. Un archivo
      que no se puede leer se rechaza con su línea, y no se escribe nada.
  sync [--accept-deletions]
      Sincroniza los eventos una vez con el calendario CalDAV de la sección [Sync] del archivo de ajustes
      (Url, User; la contraseña del Secret Service o de ~/.netrc): envía lo que cambió aquí, escribe lo
      que cambió allí, elimina lo que se eliminó en cualquiera de los dos lados. Código 1 con el motivo
      cuando no se puede llegar al servidor o este se niega, o su listado no está completo; lo hecho
      antes queda hecho, y la siguiente sincronización sigue desde ahí. Cuando el calendario pierde de
      golpe más de la mitad de los eventos sincronizados, se conservan aquí hasta que se dé
      --accept-deletions o el calendario vuelva a listarlos.
  remove NÚMERO...          elimina los eventos
  refuse NÚMERO...          marca los eventos como rechazados (tachados; se siguen disparando en su minuto)
  unrefuse NÚMERO...        quita esa marca

CUÁNDO es uno de:
  2026-12-24 09:00   2026-12-24T09:00   un día y un minuto
  09:00              hoy, o mañana si ese minuto ya pasó
  today 09:00        solo hoy
  tomorrow 09:00     mañana
  +15m  +2h          dentro de tantos minutos u horas
El minuto actual cuenta como aún no pasado; un minuto anterior se rechaza.

Opciones:
  -C CARPETA, --directory CARPETA
                           cambiar primero a CARPETA (la carpeta con qrd.mdb, como kelvory -C CARPETA)
  --own-formats            escribir y leer fechas y horas en los textos LC_TIME de esta orden, no en los
                           del programa que se ejecuta en la carpeta
  -h, --help               mostrar esta ayuda y salir
  --version                mostrar la versión y la licencia y salir

El archivo de eventos qrd.mdb nunca se crea aquí (lo crea kelvory-init). Las fechas y horas se escriben
en los formatos con los que compara el kelvory en marcha, que este anota en el archivo clock-formats de
la carpeta; sin ese archivo (o con --own-formats), en los de la configuración regional LC_TIME (LC_ALL,
luego LC_TIME, luego LANG). Cada escritura espera hasta 3 s el bloqueo de otro programa, es una sola
transacción y solo cambia un evento que aún contiene lo que esta orden leyó. Los números son los
identificadores de fila de SQLite; un número puede volver tras eliminarse su evento.

Códigos de salida: 0 hecho, 1 rechazado (un momento ya pasado, no existe ese número, no hay qrd.mdb, el
archivo ocupado o cambiado entretanto, un archivo iCalendar que no se puede leer, una sincronización
fallida), 2 una línea de órdenes que no se entiende.
</translation>
    </message>
</context>
<context>
    <name>kelvory-init</name>
    <message>
        <source>Usage: kelvory-init [DIR]
Prepares a working folder for kelvory: creates DIR (default ~/.local/share/kelvory),
an empty event file qrd.mdb (readable by you only) and the built-in alarm sound alarm.wav.
Existing files are kept as they are.

Options:
  -h, --help  show this help and exit
  --version   show the version and licence and exit
  --          ends the options: what follows is DIR, even when it begins with &quot;-&quot;

Exit codes: 0 done (also when the files were there already), 1 a folder or file that cannot be
made, 2 a command line that is not understood.
</source>
        <extracomment>The option words stay as they are typed.</extracomment>
        <translation>Uso: kelvory-init [CARPETA]
Prepara una carpeta de trabajo para kelvory: crea CARPETA (por omisión ~/.local/share/kelvory),
un archivo de eventos vacío qrd.mdb (legible solo por usted) y el sonido de alarma incorporado alarm.wav.
Los archivos existentes se dejan como están.

Opciones:
  -h, --help  mostrar esta ayuda y salir
  --version   mostrar la versión y la licencia y salir
  --          termina las opciones: lo que sigue es CARPETA, aunque empiece por «-»

Códigos de salida: 0 hecho (también si los archivos ya estaban), 1 una carpeta o un archivo que no se
puede crear, 2 una línea de órdenes que no se entiende.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>una sola CARPETA, no %1</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Alerta de Kelvory</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Alerta de Kelvory %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>Pospone cinco minutos; su menú (tecla Menú o Mayús+F10) tiene las otras duraciones</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>Clic izquierdo: hora, clic derecho: minuto</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>Flechas: un minuto; Re Pág y Av Pág: una hora</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>Mañana o tarde: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Abrir el calendario</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>Posponer %1 minutos</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>«%1»: %2. Las alarmas siguen disparándose, pero los eventos disparados no se pueden quitar de él; cada uno se dispara una vez mientras el programa esté en marcha.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>Sonido no reproducido: %1 (%2).</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>Sonido no reproducido: %1 (%2); en su lugar, %3.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>Sonido no reproducido: %1 (%2), ni %3 (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>«%1» llegó del calendario con la acción «%2», que este equipo no le dio: aquí solo avisa. Edítelo aquí para que la acción se ejecute aquí.</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>sin datos desde hace %1 s</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>no es una dirección web</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>la dirección no nombra ningún archivo</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>demasiadas redirecciones (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>no se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>«%1» es un enlace; no se escribe nada a través de él</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>no se puede crear «%1»: %2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>error de entrada/salida: %1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1 (descarga de «%2»)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>La descarga de «%1» falló: %2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>no se puede cargar el módulo de red de Kelvory (%1)</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>Archivo: %1 desde %2</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>Progreso: %1 de %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>Progreso: %1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>Velocidad: %1/s</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>Velocidad: sin datos desde hace %1 s</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>La descarga falló</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Se repite</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>No rechazado</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>mes %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primero</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercero</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>last</source>
        <translation>último</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>penúltimo</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>antepenúltimo</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>n.º %1</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>n.º %1 desde el final</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>primer %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>segundo %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>tercer %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>cuarto %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>quinto %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>último %1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>penúltimo %1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>%1 n.º %2</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>%1 n.º %2 desde el final</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 desde el final</translation>
    </message>
    <message>
        <source>%1 %2 UTC</source>
        <comment>a date and a time</comment>
        <translation>%1 %2 UTC</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a date and a time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not a date)</source>
        <translation>«%1» (no es una fecha)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>excepto %1</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Cada %1 segundos</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Cada segundo</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Cada %1 minutos</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Cada minuto</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>Cada %1 horas</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Cada %1 días</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>A diario</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>Cada %1 semanas</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Cada %1 meses</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Cada %1 años</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>solo el %1 de ellos en cada semana</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>solo el %1 de ellos en cada mes</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>solo el %1 de ellos en cada año</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>solo el %1 de ellos en cada día</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>solo el %1 de ellos en cada periodo</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>en el calendario %1</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1 (mes intercalar)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>en %1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>en la semana %1 del año</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>el día %1 del año</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>el día %1</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>último día</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>día %1 desde el final</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>día %1</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>el %1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(se omiten los meses sin día %1)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>de lunes a viernes</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>el %1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>a la hora %1</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>en el minuto %1</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>en el segundo %1</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(las semanas empiezan el %1)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>un día que le falta a un mes pasa al día anterior</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>un día que le falta a un mes pasa al día siguiente</translation>
    </message>
    <message>
        <source>once</source>
        <translation>una vez</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 veces</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>con «%1», que Kelvory no lee</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>Una vez: «%1» no es una regla de repetición que Kelvory lea</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>Una vez: Kelvory no sigue la regla «%1»</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>Repetición personalizada</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sá</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>El día</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>El</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>last</source>
        <translation>último</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Qué día de la semana del mes</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>on</source>
        <translation>el</translation>
    </message>
    <message>
        <source>after</source>
        <translation>después de</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Número de veces</translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>Termina el: «%1» no es una fecha.</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>Ningún día de esta regla cae el %1 o después.</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>El evento pasa a su primer día, el %1.</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>OK sustituye: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>Para terminar el asistente, rellene el paso 1.</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>Este momento ya pasó: elija una fecha u hora posterior.</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>Este evento venció o se eliminó mientras lo editaba, así que ya no se puede guardar. Cierre el asistente y añádalo de nuevo.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Añadir evento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>Cierra el asistente sin guardar (Escape)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>Pasos del asistente</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>Elija el programa o el archivo</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>Elija el archivo de sonido</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>Programa, dirección o archivo</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Esfera del reloj</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Muy baja</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Muy alta</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* No es obligatorio rellenar este paso.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>No rellenar los otros pasos</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>Si no elige una acción, solo sonará la alarma.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>Buscar el archivo de sonido</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>Buscar el programa o el archivo</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 es ahora «%2»</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>Este evento se cambió en otro sitio: %1. Elija Terminar de nuevo para guardar su versión.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 día antes</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>%1 días antes</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 hora antes</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>%1 horas antes</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minuto antes</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>%1 minutos antes</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>Aviso antes del evento</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>Ningún día de la regla de repetición cae en la fecha del evento o después: elija otra regla u otra fecha.</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>la línea de órdenes «%1» tiene una comilla sin cerrar</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>la línea de órdenes está vacía</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>«%1» no se pudo iniciar</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>ningún programa que iniciar en «%1» (no encontrado o no ejecutable)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>el sistema se negó a apagarse (%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>el sistema se negó a reiniciarse (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>«%1» no se abrió: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>no se pudo iniciar el programa de apertura del escritorio (xdg-open)</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>El programa sigue en marcha…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>Añadir evento…</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar al entrar en la sesión</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>No se puede hacer que Kelvory se inicie al entrar en la sesión: %1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory sigue iniciándose al entrar en la sesión: no se puede eliminar %1 (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>Otro programa cambió «%1» entretanto y no se ha rechazado; la lista lo muestra tal como está ahora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>Otro programa cambió «%1» entretanto y no se ha aceptado de nuevo; la lista lo muestra tal como está ahora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>«%1» no se pudo rechazar: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>«%1» no se pudo aceptar de nuevo: %2</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>¿Eliminar el evento «%1»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>Otro programa cambió «%1» entretanto y no se ha eliminado; la lista lo muestra tal como está ahora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>«%1» no se pudo eliminar: %2</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Intro o F2: editar; Insert o Ctrl+N: añadir; Espacio: rechazar o aceptar; Supr: eliminar; F6: la alerta; tecla Menú o Mayús+F10: el menú de la fila, con Saltar la siguiente para una serie</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Mostrar alertas</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Saltar la siguiente</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>Pasa el evento a la repetición que sigue a la siguiente</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>«%1» no tiene ninguna repetición después del %2 %3: Saltar la siguiente lo deja como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>«%1» no se ha saltado: %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>Se saltó «%1» del %2 %3; siguiente: %4 %5</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>Eventos pendientes</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>Vencidos o no deseados</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>Hay eventos cuyo momento ya pasó o que ya no hacen falta. ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>Cierra el diálogo (Escape)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>Marca como rechazados los eventos cuyo momento ya pasó</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>Elimina los eventos marcados</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>Estado del diálogo</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>No se pudieron marcar los eventos: %1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>No se pudieron eliminar los eventos marcados: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>Otro programa cambió entretanto %1 de los %2 eventos marcados, que se conservan.</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>%1 enviados, %2 recibidos, %3 eliminados aquí y %4 en el calendario, %5 marcados como mostrados, %6 conflictos conservados</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>obteniendo %1</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>enviando «%1»</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>eliminando %1</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>marcando %1 como mostrado</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>Kelvory no tiene su repetición: %1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>no tiene UID</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>no contiene ningún evento</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>«%1» (%2): %3</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>Conservado de este equipo: «%1» se cambió aquí y en el calendario desde la última sincronización; la versión del calendario es el otro evento.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>«%1» se cambió en este equipo y en el calendario: se conserva la versión del calendario, y la de este equipo queda a su lado, rechazada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>«%1» se eliminó en el calendario pero se cambió en este equipo: se conserva y se envía de nuevo.</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 no es una dirección http ni https</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1: una contraseña solo se envía por https (por http solo a este mismo equipo)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>no hay %1 aquí</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>El calendario lista %1, que está fuera de él: no se sigue.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>El registro de %1 está fuera del calendario: olvidado.</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>El calendario ya no lista %1 de los %2 eventos sincronizados: se conservan aquí hasta que el calendario vuelva a listarlos o «kelvory-ctl sync --accept-deletions» los elimine aquí.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>«%1» (%2): su repetición movida al %3 se omite aquí de la serie y no se añade como evento propio</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>No incorporado del calendario: %1</translation>
    </message>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>La sincronización del calendario vuelve a funcionar: %1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>La sincronización del calendario falló: %1. Las alarmas se disparan como antes; la sincronización se reintenta por sí sola.</translation>
    </message>
</context>
</TS>
