<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (副本)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>添加动作</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>复制该动作</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>删除该动作</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>动作名称</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>例如 LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>定义步骤 (ref + args + when)。</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ 步骤</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>导入 JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>导出 JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>刷新接口</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>重新扫描控件</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>类</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>所选对象的信号</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>信号 (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始数据</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>根据所选内容创建工作流 (信号)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>源设备 / 数据包 / 键</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>根据所选键创建工作流 (桥接)</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>timerName</source>
        <translation>timerName</translation>
    </message>
    <message>
        <source>periodMs</source>
        <translation>periodMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Timer)</source>
        <translation>创建工作流 (定时器)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动时</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>创建工作流 (启动时)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>工作流</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>objectName</source>
        <translation>objectName</translation>
    </message>
    <message>
        <source>signalName</source>
        <translation>signalName</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>deviceId</source>
        <translation>deviceId</translation>
    </message>
    <message>
        <source>packetId</source>
        <translation>packetId</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>Condition (optionnelle)</source>
        <translation>条件 (可选)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>为调用启用边沿触发 (桥接)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>启用 transform(...) 表达式</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>值/表达式</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>添加动作</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>移除动作</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>ActionManager JSON 预览</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>保存 JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>导出 JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>无法写入: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>打开 JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>导入 JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>无效文件: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>可用动作</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>先点击一个动作，然后按下一个按钮。</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>无动作</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>按下一个按钮以映射“%1”。</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>映射未保存：%1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>when</source>
        <translation>时机</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>选择一个动作</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;默认&gt;</translation>
    </message>
</context>
<context>
    <name>ActionToolBox</name>
    <message>
        <source>ActionToolBox</source>
        <translation>ActionToolBox</translation>
    </message>
</context>
<context>
    <name>AdminApprovalDialog</name>
    <message>
        <source>Confirmation administrateur</source>
        <translation>管理员确认</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev 或 Admin 账户必须由管理员确认。</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>管理员用户名</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>管理员密码</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AlgoManagerTabs</name>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Presets ▾</source>
        <translation>预设 ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>将配置保存到设备 (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>另存为预设…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>从设备重新加载</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>打开预设文件夹</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>预设名称</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>预设名称:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>替换？</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>预设“%1”已存在。
要替换吗？</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>无法保存预设。</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>无法删除预设。</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>登录应答无效</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>正在连接单元...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>连接失败: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>会话已过期。</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>没有适用于此平台的软件包。</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>软件包被拒绝: 清单未给出其 SHA-256 摘要。</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>正在下载软件包...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>下载: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>下载失败: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>软件包超出了清单声明的大小 (%1 字节)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>本地写入错误。</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>已接收 %1 字节，清单声明为 %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256 摘要与清单不符</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>连接不可用。</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>正在上传到单元...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>上传: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>上传失败: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>正在检查签名...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>签名无效: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>正在安装...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>安装失败。</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>更新 Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>单元: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>目标版本: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  连接</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  下载</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  上传</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  校验</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  安装</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>安装成功</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>正在上传</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>%1 秒内未收到数据</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>软件包超过 %1 字节，且清单未给出大小</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>配置面板:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>地图配置</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Page_Name</source>
        <translation>Page_Name</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>No camera found</source>
        <translation>未找到摄像头</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>未启用任何录像模式。
请在设置中启用本地录像或 Ferrolt 录像。</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>最新远程</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>未选择设备</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>前往媒体 -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>登录失败: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>会话已过期</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>未找到媒体</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>保存媒体</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>删除所选媒体？</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>无法截取页面图像。</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>没有可录制的视频。请在摄像头显示画面后重新开始录像。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>无法创建文件夹 %1。请检查其磁盘已连接且可写，然后重试。</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>视频 %1 尚无画面，因此不会录制。请检查摄像头是否正在推流，然后重新开始录像。</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Mo/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>红外摄像头</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>摇杆</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>消除漂移</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>联动变焦</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>激光指示器</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>激光备便</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>激光测距仪</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>测量类型</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>摄像头设置</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>日间摄像头</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>变焦变化时</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR 滤光片</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>夜间摄像头</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC 类型</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>白热</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>黑热</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>自定义调色板</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>视频处理</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>稳像</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日间</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>导航设置</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>导航模式: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  其他</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>激光照射</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>脉冲编码:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>备便</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>+10s</source>
        <translation>+10s</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>摇杆</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>水平速度</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>俯仰速度</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>反向控制</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>BBox 宽度</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>BBox 高度</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>在 Ferrolt 上</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC 红外镜头 + 云台</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC 红外镜头</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC 云台</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>自动 1 Hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>自动 4 Hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>自动 10 Hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>自动 20 Hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>发射 15s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>发射 25s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>发射 35s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>发射 50s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>无法将控制设置保存到 %1。请释放磁盘空间或使文件可写；数值保留在控件中，并将在下次更改时保存。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>选择日志文件</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>调试控制台 - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>筛选类别...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>全部启用</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>全部禁用</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>自动滚动</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>日志文件路径</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/会话</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP 端口被占用</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP 端口 %1 已被以下进程占用:
%2

要关闭这些进程并重试吗？</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>未找到所选设备的 IP 地址。</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>更新清单尚不可用。</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>未找到兼容的更新包。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>加入网络</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>设备地址 %1 不是 IPv4 地址: 无法加入其网络。</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - 配置</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>移除此文件</translation>
    </message>
</context>
<context>
    <name>FerroltConfig</name>
    <message>
        <source>Ferrolt</source>
        <translation>Ferrolt</translation>
    </message>
</context>
<context>
    <name>Gamepad::ActionToolBox</name>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;默认&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;无名称&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>无控件</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>接口: 已连接</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>接口: 正在连接</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>接口: 已断开</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>无法加载配置: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>无法识别配置格式。</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>新建手柄</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>手柄名称:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>选择手柄图片</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>关联</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>此手柄已关联到另一个配置文件。</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>新名称:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>无法写入 meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>选择新图片</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>删除“%1”？</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>新建…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>更换图片…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>已全部关联</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>当前连接的所有手柄均已关联到配置文件。</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>“%1”已关联到另一个配置文件。</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>手柄关联</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>所有已连接的手柄均已关联。
您可以创建一个不带手柄的配置文件，以后再关联。</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>选择要关联的手柄:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>检测到扳机</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>此扳机同时发送一个轴 (%1) 和一个按钮 (%2)。
要使用哪一个？</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>使用轴 (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>使用按钮 (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>为“%1”记住此选择</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>无法写入默认配置: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>写入映射失败: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (副本)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>无法复制配置。</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>复制映射失败: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>保存配置失败: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>保存映射失败: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>保存 meta.json 失败: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>写入 %1 不完整</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>不是对象</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>%1 中的 JSON 无效 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>无法将图片 %1 复制到 %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>写入图片 %1 失败 (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>无
图片</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>覆盖层为空。</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG 快照…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG 快照 (全部)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>此配置文件已绑定到手柄。复制和粘贴仅适用于未绑定的配置文件。</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>导出手柄</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek 配置 (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>导出失败: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>导入手柄</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek 配置 (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>此文件已绑定到手柄。粘贴和导入仅允许用于未绑定的配置文件。</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>无法导入此文件。</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>此配置文件已绑定到“%1”。复制和粘贴仅限未绑定的配置文件。</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>剪贴板中没有有效的 Talvek 配置。</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>剪贴板中未找到 Talvek 配置。</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>此配置文件已绑定到手柄。粘贴仅允许用于未绑定的配置文件。</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>无法根据数据创建手柄。</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>导出 PNG 快照</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG 快照</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>无法生成快照: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>保存 PNG 失败: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>输出文件夹为空。</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>无法保存当前配置。</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>无法创建文件夹: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>选择快照文件夹</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG 快照</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>无法生成快照。</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>已生成快照: %1
错误:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>已生成快照: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>剪贴板数据无效 (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>过大</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>剪贴板中的类型不符合预期。</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>导入的手柄</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>保存 PNG 失败</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>写入图片失败: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>写入 overlay.json 失败: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>写入 meta.json 失败: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>未找到地址</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>手柄</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>磁盘已满: 录像 %1 已停止。</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>录像 %1 已停止: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>无法在该位置创建使程序保持单实例的锁。
启动已取消。</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 已在运行</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>%1 的另一个实例正在运行。
要关闭它并启动此实例吗？</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>无法关闭另一个实例。
启动已取消。</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>在此添加标记</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>加载函数 (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>导出映射 JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>加载函数 (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>%1 中未找到 &apos;ref&apos; 数组</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>已加载 %1 个函数</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>导出映射 JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>导出映射</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>无法读取 %1: 已保留为 %2。</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>映射已导出到 %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>新键…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>值 (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>自由属性</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>新条目</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>键: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>项 %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>设备文件 %1 无法读取: 已另存为 %2，列表从空开始。</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>设备文件 %1 无法读取，且无法另存: 列表从空开始。</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>无法保存设备列表: %1

在无法保存期间，其更改 (已移除的设备、名称、选择) 将在程序关闭时丢失。</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>手柄列表</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>手柄文件 %1 无法读取: 已另存为 %2，列表从空开始。</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>手柄文件 %1 无法读取，且无法另存: 列表从空开始。</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>添加一行</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>移除所选项</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>新条目</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>标签:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>文件夹 %1 为只读。</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>拒绝访问文件夹 %1。</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>文件夹 %1 所在磁盘已满。</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>无法创建文件 %1。</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Basculer plein écran</source>
        <translation>切换全屏</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>手柄</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>动作设计器</translation>
    </message>
</context>
<context>
    <name>MapCatalogPage</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cartes (Map)</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL 链接</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>添加 / 更新</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>离线区域</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>地图 / 区域</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>瓦片</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>区域 %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>离线区域</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Import offline map</source>
        <translation>导入离线地图</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>缩放 %1  ·  %2 个区域  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>未知地图</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>缩放 %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  缩放 %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>离线区域 (%1) - %2 个瓦片 - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>删除所选项</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>导出为 .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>导入 .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>删除所有 z%1 区域</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>将区域导出为 .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>.pirrak 导出失败</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>导入 .pirrak 区域</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>未导入任何区域</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak 文件 (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak 导出: 正在下载缺失的瓦片...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>地图 #%1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>缩放 %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>瓦片: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>海拔: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>海拔: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>大小: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>正在下载 %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>下载无法启动。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>上传完成。</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>媒体浏览器</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>远程存储</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>远程路径…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>确定要删除这些项目吗？</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>新名称:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>保存媒体</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>选择下载文件夹</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>未选择设备</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>登录失败: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>会话已过期</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>无法创建临时文件: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>无法写入临时文件: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>%1 中没有下载</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>加入网络 - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>加入网络</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>设备: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>接口: &lt;未知&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>接口: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>没有名为 %1 的网络接口。</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>请求提权失败。</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>启动网络工具失败。</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>机载计算机账户:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API 电子邮件</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API 密码</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo 密码</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>登录被拒绝: 请输入机载计算机的 API 电子邮件和密码</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>登录被拒绝: 请检查 API 电子邮件和密码 (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>机载计算机无应答：请检查其地址和网络（%1）</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>会话已过期: 正在重新连接…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>正在加载编辑器…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>软件包:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>系统信息:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>安装程序信息</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>签名:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>选择 .deb 软件包</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>.deb 文件名不得包含空格。
请重命名后重试。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>正在上传软件包…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ 上传完成</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 有可用更新</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ 已是最新版本</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>正在安装...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ 安装成功</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ 安装失败</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>正在重新连接…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>会话已过期</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>登录被拒绝: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>已有上传正在进行</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>上传无法启动</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>安装程序签名不正确 — 安装已中止。</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>魔术短语不正确 — 安装已中止。</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>签名无效</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>安装程序签名不正确。
如果您知道魔术短语，可以强制安装。</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>需要魔术短语</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>输入魔术短语以继续:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>安装已取消</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>机载计算机收到的软件包与发送的不一致 (大小或摘要)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>插件名称</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>搜索:</translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP 端口 %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>无法绑定 UDP 端口。</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>关闭进程被拒绝。</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>无法关闭所有进程。UDP 端口 %1 仍被占用。</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP 端口 %1 仍被占用。</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP 端口被占用</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>UPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;无名称&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>无视频</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: 已连接</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: 正在连接</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: 已断开</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>有可用更新: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
当前: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>更新到 %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>加入网络</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>网络: 子网不同</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: UDP 绑定失败</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>最小: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>最大: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>默认: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>%1 中的 JSON 无效 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>该位置的文件无法读取，也无法另存为 %1。</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>分离 / 重新停靠</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>该值不符合参数类型 (%1): 不会发送。</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>值不完整或超出范围: 不会发送。</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>值</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>true 或 false</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>小数</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>字节列表</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>true 或 false 列表</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>整数列表</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>小数列表</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>文本列表</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Cannot join group %1 on the active interfaces.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) failed: %2</translation>
    </message>
    <message>
        <source>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</source>
        <translation>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</source>
        <translation>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH envoi échoué: %1</source>
        <translation>[SSDP] M-SEARCH sending failed: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>至少 6 个字符 </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Dev</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>缺少字段</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>请输入用户名和密码。</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>该用户名已被占用。</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>密码至少需要 6 个字符。</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>保存账户时发生内部错误。</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>管理员确认被拒绝。</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>没有可验证的账户。</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>没有管理员可以确认 Dev 或 Admin 账户。</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>账户文件无法读取: 已另存为 %1，并已新建文件。</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>账户文件 %1 无法读取。</translation>
    </message>
</context>
<context>
    <name>SkelvaneSplashScreen</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>OPERATIONAL OMBRIX SUITE</source>
        <translation>OPERATIONAL OMBRIX SUITE</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>时间 (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>平台航向 (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>俯仰 (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>横滚 (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>传感器纬度</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>传感器经度</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>传感器高度 (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>斜距 (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>画面中心纬度</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>画面中心经度</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI 目标</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>显示 QLoggingCategory 调试控制台。</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>设置文件 %1 部分无法读取，且无法复制: 无法读取的设置将在下次更改时丢失。</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>设置文件 %1 部分无法读取: 已保留副本 %2。无法读取的设置恢复为默认值。</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>位于 %1 的机载计算机在 %n 秒内未响应</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>激光已备便</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>俯仰</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>检测到漂移</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU 负载</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU 负载</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>CPU 温度</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>GPU 温度</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>内存使用</translation>
    </message>
    <message>
        <source>VDD_IN</source>
        <translation>VDD_IN</translation>
    </message>
    <message>
        <source>VDD_CPU_GPU_CV</source>
        <translation>VDD_CPU_GPU_CV</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>正在等待连接...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU 平均</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>当前: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>光标: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>光标: %1 秒</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>序列</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>跟随实时</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>当前: %1 秒</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>无效的 IP/CIDR: %1 (应为地址加前缀，例如 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>无效的网关: %1 (应为地址，例如 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>无效的 DNS: %1 (应为以逗号分隔的地址，例如 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>需要连接名称</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>网络无更改</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>正在应用网络配置...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>读取网络信息失败</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>网络配置失败</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>网络配置已应用</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>私有调试</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>正在等待调试参数...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>未找到私有调试参数</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>会话已过期</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>登录失败: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>系统日志</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt 日志</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>系统负载</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane 日志</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>终端已隐藏</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>系统时间线</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>TaskCardWidget</name>
    <message>
        <source>Tâche</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>任务 %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>下移</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager 任务</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>任务类型:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Object.method)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt 属性)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt 对象</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>值 (可选)</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>value</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>目标方式</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>按 ID (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>按名称 (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>任务组</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>没有任务。
点击 + 添加一个。</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>无高程瓦片 %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>缺少 Mapbox 访问令牌</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>高程瓦片 %1/%2/%3 为空</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>高程瓦片 %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>高程瓦片 %1/%2/%3 不是瓦片图像</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Tessera 插件不提供地理编码。</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Tessera 插件不提供路径规划。</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Tessera 插件不提供地点搜索。</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>瓦片引擎不可用。</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>未知的地图样式。</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>上游 URL 无效。</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>无法解析瓦片 URL。</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>网络应答为空。</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>瓦片应答已分离。</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>瓦片传输超时: %1 ms 内无数据。</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>瓦片数据为空。</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>瓦片传输已停止: %1。</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>停止监听</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>监听名称 (绿色)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>停用 (灰色)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>启用 (单个，灰色)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>椭圆形</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>重命名标记</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>名称:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>没有可发送的载荷地址</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>跟随</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>未找到兼容的更新包。</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>无法将会话保存到 %1: 磁盘已满或文件为只读。下次启动时，会话将是此更改之前的会话。</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>账户文件正被另一个程序使用。请重试。</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>无法保存账户。</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>账户文件 %1 无法读取，且无法另存。</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>该用户名已被使用。</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>账户 %1 在账户文件 %2 中已损坏。</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev 或 Admin 账户必须由管理员确认。</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>在 LinkedIn 上关注我们。</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>无法将语言保存到 %1: 该语言将一直生效到程序结束，下次启动时将使用之前的语言。请释放磁盘空间或使文件可写，然后再次选择语言。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>存档被拒绝: 地图 %1 位于瓦片文件夹之外</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>存档被拒绝: 瓦片 %1 位于瓦片文件夹之外</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>存档被拒绝: %1 位于瓦片文件夹之外</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>无法为 %1 创建文件夹</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>离线区域</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>设置名称和缩放级别，然后开始下载。</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>区域名称</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>最大缩放</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>同时下载高程</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>地图瓦片</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>高程</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>调整名称并开始下载。</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>区域已就绪。关闭即可返回配置器。</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>范围 约 %1 × %2
纬度 %3 → %4  |  经度 %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>插件提供的估算…
高程: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>无法计算估算值。</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>地图: %1 个瓦片 (约 %2)
高程: %3 个瓦片 (约 %4)
估计总计: 约 %5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 个瓦片</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 个瓦片</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>错误: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 个失败</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>区域 %1</translation>
    </message>
</context>
</TS>
