<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>em %1: %2 às %3, %4</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>em %1: %2 às %3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Assunto: %1 Ação: %2 Hora: %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>Alertas, sons e ações no minuto de cada evento</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>lembrete;alarme;alerta;agenda;temporizador;evento;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>Adicionar evento</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>não tem dia de vencimento</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>o dia “%1” não pode ser lido como data (o relógio escreve os dias como “%2”)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>o dia “%1” não está escrito como o relógio o escreve (“%2”)</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>não tem minuto de vencimento</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>o minuto “%1” não pode ser lido como hora (o relógio escreve os minutos como “%2”)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>o minuto “%1” não está escrito como o relógio o escreve (“%2”)</translation>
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
        <translation>Executar programa</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Abrir site</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>Só alarme</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>Encerrar programa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>Alertas, sons e ações no minuto de cada evento</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory é um lembrete para a área de trabalho. Você mantém uma lista de eventos agendados; no minuto de cada evento, o Kelvory mostra um alerta na área de trabalho, toca um som e executa a ação do evento.</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>Executar um programa, abrir uma página web ou um documento, encerrar os processos de um programa ou baixar um arquivo</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>Desligar ou reiniciar o computador, ou só tocar o alarme</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>Repetir um evento todo dia, em dias úteis, toda semana, todo mês ou todo ano</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>Oferece limpar os eventos cujo momento passou enquanto ele não estava em execução</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl adiciona, lista e remove eventos a partir de um terminal ou script</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>“%1” (%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>Nenhum evento</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>Próximo: %1, hoje às %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>Próximo: %1, amanhã às %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>Próximo: %1, %3 às %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>Mais %1 eventos também não vão disparar; a lista os marca.</translation>
    </message>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>O arquivo de eventos %1 foi substituído por outro arquivo: a partir de agora disparam os eventos dele.</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>O arquivo de eventos %1 sumiu (foi excluído, ou a pasta dele foi movida ou renomeada): os eventos já lidos continuam; um arquivo colocado de volta no lugar é lido na hora.</translation>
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
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>Assunto: %1 Ação: %2 Hora: %3 e mais %4 perdidos enquanto o relógio saltava</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>Assunto: %1 Ação: %2 Hora: %3 e mais %4 perdidos enquanto o Kelvory não estava em execução</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>Assunto: %1 Ação: %2 Hora: %3 perdido enquanto o relógio saltava</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>Assunto: %1 Ação: %2 Hora: %3 perdido enquanto o Kelvory não estava em execução</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>o programa de abertura foi encerrado pelo sinal %1</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>o programa de abertura não o entendeu</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>nenhum programa aqui o abre (o xdg-open não encontrou nenhum método)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>o programa que o abre falhou</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>sem permissão para lê-lo</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>o programa de abertura terminou com o status %1</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>sem permissão para lê-lo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>um pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>não é um som WAV, MP3, OGG ou FLAC</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>não foi possível carregar as bibliotecas de som</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>um som de um formato que não pode ser tocado</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>danificado ou de um formato desconhecido</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>não contém nenhum som</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Exceção %1: %2</translation>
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
        <translation>Uso: kelvory [-C PASTA | --default-folder] [--add]
Um lembrete para a área de trabalho: mostra um alerta, toca um som e executa a ação de cada evento no seu
minuto.

Opções:
  -C PASTA, --directory PASTA
                           mudar primeiro para PASTA; o programa trabalha na sua pasta de trabalho, com
                           qrd.mdb (os eventos; crie-o com kelvory-init), alarm.wav e FORM.INI
  --default-folder         trabalhar em ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory), preparando antes
                           o que faltar lá, como faz o kelvory-init (assim inicia a entrada do menu)
  --add                    abrir o assistente para um novo evento: na cópia em execução na pasta, senão
                           assim que a janela principal aparecer (“Adicionar evento” da entrada do menu)
  -h, --help               mostrar esta ajuda e sair
  --version                mostrar a versão e a licença e sair

Configurações: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Ambiente: KELVORY_TRACE=1 escreve linhas de tempo na saída de erro.

Só uma cópia é executada por sessão. Códigos de saída: 0 num término normal e para uma segunda cópia,
1 quando o programa não consegue iniciar (sem qrd.mdb, um qrd.mdb danificado, sem alarm.wav), 2 para
uma opção desconhecida (ou -C com --default-folder).
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 precisa de uma pasta</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C e --default-folder se excluem mutuamente</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 foi dado duas vezes</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 está ocupado: desistiu após esperar %2 ms pelo bloqueio de outro programa; nada foi feito</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 não existe (crie-o com kelvory-init)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>neste minuto</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>em %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>em %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>em %1 d %2 h</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority deve ser lowest, low, normal, high ou highest, não “%1”</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add precisa de um ASSUNTO</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add aceita um só ASSUNTO (coloque-o entre aspas): %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add precisa de --at QUANDO</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 precisa de um valor não vazio</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>uma só ação, não %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill precisa do nome do arquivo de um programa</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>nenhum arquivo de som legível %1</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, depois %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list não aceita argumentos: %1</translation>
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
        <translation>evento %1: a regra de repetição “%2” não é daily, weekdays, weekly, monthly nem yearly: ele dispara uma vez
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export não aceita argumentos: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o foi dado duas vezes</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>os UIDs dos eventos não são mantidos em %1: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>evento %1 deixado de fora: %2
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
        <translation>não é possível escrever %1: %2 (nada foi escrito)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>%1 eventos exportados para %2
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>não é possível ler a entrada padrão</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>linha %1 %2 “%3”</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import precisa de um ARQUIVO (ou - para a entrada padrão)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2: %3; nada foi importado</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2; nada foi importado</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>%1 ignorado: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>%1 ignorado: o UID %2 dele já apareceu neste arquivo
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>%1 ignorado: %2 (--once-for-unsupported o importa uma vez)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>%1 importado uma vez: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1: a ação “%2” dele não é importada, ele só toca o alarme (--with-actions a mantém)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 não tem UID: importá-lo de novo o adiciona de novo
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1: o evento %2 mudou nesse meio-tempo; deixado como está
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>importados %1 novos, %2 atualizados, %3 inalterados; ignorados %4 passados (--all os importa), %5 outros
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync não aceita argumentos: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>nenhuma agenda com que sincronizar: %1 não tem [Sync] Url=</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>não trazido: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>%1 eventos que a agenda não lista mais são mantidos aqui; “kelvory-ctl sync --accept-deletions” os exclui
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>sincronização com %1: %2 (%3 até então)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>sincronizado com %1: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 precisa de pelo menos um NÚMERO</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>“%1” não é um número de evento (os números são inteiros a partir de 1)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 removido</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>%1 recusado</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>%1 aceito de novo</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>nenhum evento com o número %1
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>o evento %1 foi alterado por outro programa nesse meio-tempo; deixado como está
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>tente “kelvory-ctl --help”
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 precisa de uma pasta</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>nenhum comando dado (add, list, remove, refuse, unrefuse, export, import ou sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>comando desconhecido “%1” (add, list, remove, refuse, unrefuse, export, import ou sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>não é possível mudar para %1</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>os formatos do programa registrados em clock-formats (%1) não estão instalados aqui; os deste comando são usados
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>“YYYY-MM-DD HH:MM”, “YYYY-MM-DDTHH:MM”, “HH:MM”, “tomorrow HH:MM”, “+Nm” ou “+Nh”</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>nenhuma hora dada: use %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>“%1”: a quantidade deve ser pelo menos 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>“%1” está longe demais no futuro</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>“%1”: não existe o dia %2-%3-%4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>“%1” não é uma hora: use %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>“%1”: a hora deve ser de 00 a 23</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>“%1”: o minuto deve ser de 00 a 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>“%1”: %2 não existe em %3 (o relógio a pula)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>“%1” já passou: %2 é antes de agora (%3)</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance deve ser um número inteiro de minutos de 1 a %1, não “%2”</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1: termina (UNTIL) antes de --at</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>%1 adicionado: dispara %2 %3 (%4, %5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>, avisa %1 minutos antes</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat deve ser daily, weekdays, weekly, monthly, yearly ou uma regra RFC 5545 (FREQ=...), não “%1”</translation>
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
        <translation>Uso: kelvory-ctl [-C PASTA] COMANDO [ARGUMENTOS]
Adiciona, lista, recusa e remove os eventos do Kelvory a partir de um terminal ou script. Funciona com
ou sem o kelvory em execução; um kelvory em execução dispara o que este comando escreve.

Comandos:
  add ASSUNTO --at QUANDO [AÇÃO] [--repeat REGRA] [--advance MIN] [--sound ARQUIVO] [--priority P] [--notes TEXTO]
      Adiciona um evento e mostra o número dele e quando dispara. Sem uma ação, só toca o alarme.
      AÇÃO é uma de:
        --run COMANDO       executar um programa (uma linha de comando, dividida pelas regras de
                            palavras do shell, sem shell)
        --open ENDEREÇO     abrir um endereço web ou um documento
        --kill NOME         encerrar todos os processos desse programa (o nome do arquivo dele; uma
                            pasta é descartada)
        --download ENDEREÇO baixar o arquivo na pasta de downloads
        --shutdown          desligar o computador
        --restart           reiniciar o computador
      --repeat REGRA        disparar de novo após cada disparo: daily (todo dia), weekdays (de segunda
                            a sexta), weekly (toda semana), monthly (no mesmo dia; o último dia do mês
                            que não o tiver), yearly (todo ano; 29 de fevereiro cai em 28 de fevereiro
                            nos outros anos) ou uma regra RFC 5545 como
                            FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL no horário
                            local; QUANDO é a primeira ocorrência, COUNT a inclui); sem ela, uma só vez
      --advance MIN         avisar MIN minutos antes (alerta e som, sem ação), a cada ocorrência
      --sound ARQUIVO       tocar ARQUIVO em vez de alarm.wav (ele precisa existir; guardado com o
                            caminho completo)
      --priority P          lowest, low, normal, high ou highest (ou de 0 a 4)
      --notes TEXTO         notas livres
  list [--all] [--json]
      Os eventos em ordem de vencimento: número, quando (nos seus formatos de data e hora), regra de
      repetição (uma regra de calendário em palavras), tipo, estado, assunto, caminho; um texto longo
      demais para a coluna é cortado e termina em “…”. Eventos que já passaram ficam de fora, a não ser
      com --all; um evento que se repete sempre aparece (o kelvory o passa para a próxima ocorrência ao
      iniciar). Eventos cuja data ou hora não está escrita como o relógio a escreve sempre são listados,
      marcados “never due” (os motivos vão para a saída de erro): eles nunca podem disparar. --json
      mostra cada coluna de cada evento por inteiro, para scripts, com &quot;state&quot; upcoming, passed ou
      never, &quot;due&quot; como YYYY-MM-DDTHH:MM (null para never), &quot;problem&quot;, &quot;repeat&quot; (o texto REPEAT
      guardado), &quot;rule&quot; (once, daily, ..., custom para uma regra de calendário; null para um texto que
      não é uma regra: ele dispara uma vez) e &quot;words&quot; (a regra como a lista a mostra: “A cada 2 semanas
      na segunda e na quarta, até 31/03/2027”).
  export [--all] [-o ARQUIVO]
      Escreve os eventos como arquivo iCalendar (RFC 5545) na saída padrão ou em ARQUIVO: os que a
      lista mostra, com --all também os que já passaram. Eventos que nunca podem disparar ficam de fora
      e são citados na saída de erro.
  import [--all] [--once-for-unsupported] [--with-actions] ARQUIVO|-
      Adiciona os eventos (VEVENT) e tarefas (VTODO) de um arquivo iCalendar, ou da entrada padrão para
      -, na hora de início ou de vencimento no horário local, com um alarme minutos inteiros antes do
      início como aviso (outro alarme dá o minuto em vez disso); eventos de dia inteiro sem alarme às
      09:00. Eventos já importados (mesmo UID) são atualizados onde mudaram, então importar um arquivo
      de novo não adiciona nada. Eventos que já passaram são ignorados, a não ser com --all. Regras, suas
      exceções (EXDATE) e alarmes antes do início (um aviso) são importados; uma ocorrência movida
      (RECURRENCE-ID) entra como um evento próprio. Uma regra de repetição que o Kelvory não consegue
      seguir (várias RRULEs, RDATE, a cada segundo, ...) faz ignorar o evento, citando-o com o motivo,
      ou o importa uma vez com --once-for-unsupported. Ações (executar, abrir, encerrar, baixar,
      desligar, reiniciar) escritas por kelvory-ctl export só são importadas com --with-actions; sem
      ela, esses eventos só tocam o alarme. Um arquivo que não pode ser lido é recusado com a linha
      dele, e nada é escrito.
  sync [--accept-deletions]
      Sincroniza os eventos uma vez com a agenda CalDAV da seção [Sync] do arquivo de configurações
      (Url, User; a senha vem do Secret Service ou de ~/.netrc): envia o que mudou aqui, escreve o que
      mudou lá, exclui o que foi excluído em qualquer um dos lados. Código 1 com o motivo quando o
      servidor não pode ser alcançado ou recusa, ou a listagem dele não está completa; o que foi feito
      continua feito, e a próxima sincronização continua dali. Quando a agenda perde de uma vez mais da
      metade dos eventos sincronizados, eles são mantidos aqui até que --accept-deletions seja dado ou
      a agenda volte a listá-los.
  remove NÚMERO...          exclui os eventos
  refuse NÚMERO...          marca os eventos como recusados (riscados; eles ainda disparam no seu minuto)
  unrefuse NÚMERO...        tira essa marca de novo

QUANDO é um de:
  2026-12-24 09:00   2026-12-24T09:00   um dia e um minuto
  09:00              hoje, ou amanhã se esse minuto já passou
  today 09:00        só hoje
  tomorrow 09:00     amanhã
  +15m  +2h          daqui a tantos minutos ou horas
O minuto atual conta como ainda não passado; um minuto anterior é recusado.

Opções:
  -C PASTA, --directory PASTA
                           mudar primeiro para PASTA (a pasta com qrd.mdb, como kelvory -C PASTA)
  --own-formats            escrever e ler datas e horas nos textos LC_TIME deste comando, não nos do
                           programa em execução na pasta
  -h, --help               mostrar esta ajuda e sair
  --version                mostrar a versão e a licença e sair

O arquivo de eventos qrd.mdb nunca é criado aqui (o kelvory-init o cria). Datas e horas são escritas
nos formatos com que o kelvory em execução compara, que ele registra no arquivo clock-formats da pasta;
sem esse arquivo (ou com --own-formats), nos da localidade LC_TIME (LC_ALL, depois LC_TIME, depois
LANG). Cada escrita espera até 3 s pelo bloqueio de outro programa, é uma só transação e só muda um
evento que ainda contém o que este comando leu. Os números são ids de linha do SQLite; um número pode
voltar depois que o evento dele foi removido.

Códigos de saída: 0 feito, 1 recusado (um momento que já passou, nenhum número assim, sem qrd.mdb, o
arquivo ocupado ou alterado nesse meio-tempo, um arquivo iCalendar que não pode ser lido, uma
sincronização que falhou), 2 uma linha de comando que não é entendida.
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
        <translation>Uso: kelvory-init [PASTA]
Prepara uma pasta de trabalho para o kelvory: cria PASTA (padrão ~/.local/share/kelvory),
um arquivo de eventos vazio qrd.mdb (legível só por você) e o som de alarme embutido alarm.wav.
Os arquivos existentes ficam como estão.

Opções:
  -h, --help  mostrar esta ajuda e sair
  --version   mostrar a versão e a licença e sair
  --          encerra as opções: o que vem depois é PASTA, mesmo que comece com “-”

Códigos de saída: 0 feito (também quando os arquivos já existiam), 1 uma pasta ou um arquivo que não
pode ser criado, 2 uma linha de comando que não é entendida.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>uma só PASTA, não %1</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Alerta do Kelvory</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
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
        <translation>Alerta do Kelvory %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>Adia por cinco minutos; o menu (tecla Menu ou Shift+F10) tem as outras durações</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>Clique esquerdo: hora, clique direito: minuto</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>Setas: um minuto; Page Up e Page Down: uma hora</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>Manhã ou tarde: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Abrir o calendário</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>Adiar %1 minutos</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>“%1”: %2. Os alarmes ainda disparam, mas os eventos disparados não podem ser removidos dele; cada um dispara uma vez enquanto o programa estiver em execução.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>Som não tocado: %1 (%2).</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>Som não tocado: %1 (%2); %3 no lugar.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>Som não tocado: %1 (%2), nem %3 (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>“%1” veio da agenda com a ação “%2”, que este computador não deu a ele: aqui ele só alerta. Edite-o aqui para que a ação seja executada aqui.</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>sem dados há %1 s</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>não é um endereço web</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>o endereço não indica nenhum arquivo</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>redirecionamentos demais (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>não é possível criar a pasta “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>“%1” é um link; nada é escrito através dele</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>não é possível criar “%1”: %2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>erro de entrada/saída: %1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1 (download de “%2”)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>O download de “%1” falhou: %2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>não é possível carregar o módulo de rede do Kelvory (%1)</translation>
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
        <translation>Baixando</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>Arquivo: %1 de %2</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>Progresso: %1 de %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>Progresso: %1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>Velocidade: %1/s</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>Velocidade: sem dados há %1 s</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>O download falhou</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repete</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Recusado</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>Não recusado</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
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
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>mês %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primeira</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terceira</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinta</translation>
    </message>
    <message>
        <source>last</source>
        <translation>última</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>penúltima</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>antepenúltima</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nº %1</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>nº %1 a partir do fim</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>primeiro(a) %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>segundo(a) %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>terceiro(a) %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>quarto(a) %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>quinto(a) %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>último(a) %1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>penúltimo(a) %1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>%1 nº %2</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>%1 nº %2 a partir do fim</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 a partir do fim</translation>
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
        <translation>“%1” (não é data)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>exceto %1</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>A cada %1 segundos</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>A cada segundo</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>A cada %1 minutos</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>A cada minuto</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>A cada %1 horas</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>De hora em hora</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>A cada %1 dias</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todo dia</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>A cada %1 semanas</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toda semana</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>A cada %1 meses</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Todo mês</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>A cada %1 anos</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Todo ano</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>só a %1 delas em cada semana</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>só a %1 delas em cada mês</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>só a %1 delas em cada ano</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>só a %1 delas em cada dia</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>só a %1 delas em cada período</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>no calendário %1</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1 (mês intercalar)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>em %1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>na semana %1 do ano</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>no dia %1 do ano</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>no dia %1</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>último dia</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>dia %1 a partir do fim</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>dia %1</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>em %1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(meses sem o dia %1 ficam de fora)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>de segunda a sexta-feira</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>em %1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>na hora %1</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>no minuto %1</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>no segundo %1</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(semanas começam em %1)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>um dia que falta no mês cai no dia anterior</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>um dia que falta no mês cai no dia seguinte</translation>
    </message>
    <message>
        <source>once</source>
        <translation>uma vez</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 vezes</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>até %1</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>com “%1”, que o Kelvory não lê</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>Uma vez: “%1” não é uma regra de repetição que o Kelvory lê</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>Uma vez: o Kelvory não segue a regra “%1”</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>Repetição personalizada</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>A cada</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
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
        <translation>No dia</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dia do mês</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>No(a)</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primeiro(a)</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo(a)</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terceiro(a)</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarto(a)</translation>
    </message>
    <message>
        <source>last</source>
        <translation>último(a)</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Qual dia da semana do mês</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dia da semana</translation>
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
        <translation>em</translation>
    </message>
    <message>
        <source>after</source>
        <translation>após</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último dia</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>times</source>
        <translation>vezes</translation>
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
        <translation>dia</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <source>year</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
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
        <translation>anos</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>Termina em: “%1” não é uma data.</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>Nenhum dia desta regra cai em %1 ou depois.</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>O evento passa para o seu primeiro dia, %1.</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>OK substitui: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>Para concluir o assistente, preencha a etapa 1.</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>Este momento já passou: escolha uma data ou hora posterior.</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>Este evento venceu ou foi excluído enquanto você o editava, então não pode mais ser salvo. Feche o assistente e adicione-o de novo.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Adicionar evento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>Fecha o assistente sem salvar (Esc)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>Etapas do assistente</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Etapa 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Etapa 2</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>Escolha o programa ou o arquivo</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>Escolha o arquivo de som</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>Programa, endereço ou arquivo</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Mostrador do relógio</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Muito baixa</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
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
        <translation>Muito alta</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* Não é preciso preencher esta etapa.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>Não preencher as outras etapas</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>Se você não escolher uma ação, só o alarme toca.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>Procurar o arquivo de som</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>Procurar o programa ou o arquivo</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 agora é “%2”</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>Este evento foi alterado em outro lugar: %1. Escolha Concluir de novo para salvar a sua versão.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 dia antes</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>%1 dias antes</translation>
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
        <translation>Aviso antes do evento</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>Nenhum dia da regra de repetição cai na data do evento ou depois: escolha outra regra ou data.</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>a linha de comando “%1” tem uma aspa que não foi fechada</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>a linha de comando está vazia</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>não foi possível iniciar “%1”</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>nenhum programa para iniciar em “%1” (não encontrado ou não executável)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>o sistema se recusou a desligar (%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>o sistema se recusou a reiniciar (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>“%1” não foi aberto: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>não foi possível iniciar o programa de abertura da área de trabalho (xdg-open)</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>O programa ainda está em execução…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>Adicionar evento…</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>Não é possível configurar o Kelvory para iniciar ao entrar: %1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>O Kelvory ainda inicia ao entrar: não é possível remover %1 (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>“%1” foi alterado por outro programa nesse meio-tempo e não está recusado; a lista o mostra como está agora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>“%1” foi alterado por outro programa nesse meio-tempo e não foi aceito de novo; a lista o mostra como está agora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>Não foi possível recusar “%1”: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>Não foi possível aceitar “%1” de novo: %2</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>Excluir o evento “%1”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>“%1” foi alterado por outro programa nesse meio-tempo e não foi excluído; a lista o mostra como está agora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>Não foi possível excluir “%1”: %2</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Enter ou F2: editar; Insert ou Ctrl+N: adicionar; Espaço: recusar ou aceitar; Delete: excluir; F6: o alerta; tecla Menu ou Shift+F10: o menu da linha, com Pular a próxima para uma série</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Mostrar alertas</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Pular a próxima</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>Move o evento para a ocorrência depois da próxima</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>“%1” não tem ocorrência depois de %2 %3: Pular a próxima o deixa como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>“%1” não foi pulado: %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>Pulado: “%1” (%2 %3); próxima: %4 %5</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>Eventos pendentes</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>Vencidos ou indesejados</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>Há eventos que já passaram ou não são mais necessários. O que você quer fazer?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Excluir todos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>Fecha a caixa de diálogo (Esc)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>Marca como recusados os eventos cujo momento já passou</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>Exclui os eventos marcados</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>Estado da caixa de diálogo</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>Não foi possível marcar os eventos: %1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>Não foi possível excluir os eventos marcados: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>%1 dos %2 eventos marcados foram alterados por outro programa nesse meio-tempo e são mantidos.</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>%1 enviados, %2 recebidos, %3 excluídos aqui e %4 na agenda, %5 marcados como mostrados, %6 conflitos mantidos</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>buscando %1</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>enviando “%1”</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>excluindo %1</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>marcando %1 como mostrado</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>o Kelvory não tem a repetição dele: %1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>não tem UID</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>não contém nenhum evento</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>“%1” (%2): %3</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>Mantido deste computador: “%1” foi alterado aqui e na agenda desde a última sincronização; a versão da agenda é o outro evento.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>“%1” foi alterado neste computador e na agenda: a versão da agenda é mantida, a deste computador fica ao lado dela, recusada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>“%1” foi excluído na agenda, mas alterado neste computador: ele é mantido e enviado de novo.</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 não é um endereço http nem https</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1: uma senha só é enviada por https (http só para esta mesma máquina)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>nenhum %1 aqui</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>A agenda lista %1, que fica fora dela: não seguido.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>O registro de %1 fica fora da agenda: esquecido.</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>A agenda não lista mais %1 dos %2 eventos sincronizados: eles são mantidos aqui até a agenda voltar a listá-los ou “kelvory-ctl sync --accept-deletions” excluí-los aqui.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>“%1” (%2): a ocorrência movida para %3 fica fora da série aqui e não é adicionada como evento próprio</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>Não trazido da agenda: %1</translation>
    </message>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>A sincronização da agenda voltou a funcionar: %1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>A sincronização da agenda falhou: %1. Os alarmes disparam como antes; a sincronização é tentada de novo sozinha.</translation>
    </message>
</context>
</TS>
