<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora 透過模擬按鍵輸入回覆並回應快速鍵，但目前的桌面不允許：X 伺服器沒有 XTEST 擴充功能。</translation>
        </message>
        <message>
            <source>Alt</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Backspace</source>
            <translation>退格</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Click to record new shortcut</source>
            <translation>按一下以錄製新的快速鍵</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Ctrl</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪下</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>刪除快速鍵</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <translation>下箭頭</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>空白</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Enter</source>
            <translation>Enter</translation>
        </message>
        <message>
            <source>Escape</source>
            <translation>Esc</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>溫馨提示</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <translation>左箭頭</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Page Down</source>
            <translation>下一頁</translation>
        </message>
        <message>
            <source>Page Up</source>
            <translation>上一頁</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼上</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>錄製快速鍵</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>歸位</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <translation>右箭頭</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>Shift</source>
            <translation>Shift</translation>
        </message>
        <message>
            <source>Shortcut cleared</source>
            <translation>已清除快速鍵</translation>
        </message>
        <message>
            <source>Shortcut set</source>
            <translation>已設定快速鍵</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>空格</translation>
        </message>
        <message>
            <source>Super</source>
            <translation>Super</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>Tab</translation>
        </message>
        <message>
            <source>The key combination %@ cannot be used</source>
            <translation>無法使用按鍵組合 %@</translation>
        </message>
        <message>
            <source>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in the Keyboard &amp; Mouse panel in System Preferences.</source>
            <translation>這個組合已被系統層級的鍵盤快速鍵使用，因此無法使用。
如果確實想使用這個按鍵組合，大多數快速鍵都可以在桌面的鍵盤設定中更改。</translation>
        </message>
        <message>
            <source>This shortcut cannot be used because it is already used by the menu item ‘%@’.</source>
            <translation>這個快速鍵已被選單項目「%@」使用，因此無法使用。</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>查看詳情</translation>
        </message>
        <message>
            <source>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</source>
            <translation>若要錄製新的快速鍵，請按一下這個按鈕，然後輸入新的快速鍵；或按 Delete 清除現有的快速鍵。</translation>
        </message>
        <message>
            <source>Type New Shortcut</source>
            <translation>輸入新的快速鍵</translation>
        </message>
        <message>
            <source>Type Shortcut</source>
            <translation>輸入快速鍵</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>復原</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <translation>上箭頭</translation>
        </message>
        <message>
            <source>Use Old Shortcut</source>
            <translation>使用原來的快速鍵</translation>
        </message>
        <message>
            <source>keyboard shortcut</source>
            <translation>鍵盤快速鍵</translation>
        </message>
    </context>
    <context>
        <name>KXAppleScript</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安裝</translation>
        </message>
        <message>
            <source>Install error path</source>
            <translation>這不是你的指令碼資料夾。請選擇選擇器開啟時所在的資料夾。</translation>
        </message>
        <message>
            <source>Install failed</source>
            <translation>無法安裝指令碼</translation>
        </message>
        <message>
            <source>Install first</source>
            <translation>這個指令碼需要先安裝到你的指令碼資料夾才能執行。要現在安裝嗎？</translation>
        </message>
        <message>
            <source>Install script</source>
            <translation>安裝指令碼</translation>
        </message>
        <message>
            <source>Install script in current folder</source>
            <translation>指令碼將安裝在這裡顯示的資料夾，也就是你的指令碼資料夾。</translation>
        </message>
        <message>
            <source>Install succeed</source>
            <translation>指令碼已安裝</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>溫馨提示</translation>
        </message>
        <message>
            <source>Reselect</source>
            <translation>重新選擇</translation>
        </message>
        <message>
            <source>Script task creation failed</source>
            <translation>無法啟動指令碼</translation>
        </message>
    </context>
    <context>
        <name>KXFileAccess</name>
        <message>
            <source>File access message</source>
            <translation>%1 只能開啟你選擇的項目。請選擇這個檔案或資料夾，或包含它的資料夾。</translation>
        </message>
        <message>
            <source>File access prompt</source>
            <translation>允許</translation>
        </message>
        <message>
            <source>File access title</source>
            <translation>允許存取</translation>
        </message>
    </context>
    <context>
        <name>KXLanguage</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Follow The System</source>
            <translation>跟隨系統</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>溫馨提示</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>重新啟動</translation>
        </message>
        <message>
            <source>Restart app tips</source>
            <translation>新的語言將在 Velmora 重新啟動後生效。現在重新啟動嗎？</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
    </context>
    <context>
        <name>KXPermissionManager</name>
        <message>
            <source>Accessibility Details</source>
            <translation>%1 透過 X 伺服器的 XTEST 擴充功能傳送按鍵，但這個顯示器未提供此功能。請以啟用 XTEST 的方式啟動 X 伺服器（Xorg 預設即啟用）。在 Wayland 工作階段中，%1 只能操作 X11 程式。</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>%1 透過模擬按鍵輸入你的回覆，這個顯示器目前尚不允許。</translation>
        </message>
        <message>
            <source>Accessibility permission authorization</source>
            <translation>輔助使用</translation>
        </message>
        <message>
            <source>Authorize</source>
            <translation>授權</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Full disk access Details</source>
            <translation>%1 無法讀取 %3 中 %2 所指定的檔案。請讓你的使用者可以讀取該檔案，或指定一個可讀取的檔案。</translation>
        </message>
        <message>
            <source>Full disk access Tips</source>
            <translation>%1 需要讀取其他程式無法存取的檔案。</translation>
        </message>
        <message>
            <source>Full disk access authorization</source>
            <translation>完整磁碟取用權限</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>溫馨提示</translation>
        </message>
        <message>
            <source>Permission Title</source>
            <translation>%1 權限</translation>
        </message>
        <message>
            <source>Permission sub Title</source>
            <translation>%1 需要以下權限才能正常運作</translation>
        </message>
        <message>
            <source>Quit App</source>
            <translation>結束 App</translation>
        </message>
        <message>
            <source>Screen recording permission authorization</source>
            <translation>螢幕錄製</translation>
        </message>
        <message>
            <source>ScreenCapture Details</source>
            <translation>%1 無法讀取這個顯示器的螢幕內容。在 Wayland 工作階段中，只有桌面內建的工具可以讀取螢幕：請使用 X11 工作階段以授予 %1 這項權限。</translation>
        </message>
        <message>
            <source>ScreenCapture Tips</source>
            <translation>%1 需要讀取螢幕上顯示的內容。</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>略過</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>查看詳情</translation>
        </message>
        <message>
            <source>View permission setting tutorail</source>
            <translation>查看權限設定教學</translation>
        </message>
    </context>
    <context>
        <name>KXShortcutView</name>
        <message>
            <source>Auth Accessibility</source>
            <translation>結束 Velmora</translation>
        </message>
        <message>
            <source>Begin record shortcut</source>
            <translation>請輸入新的快速鍵</translation>
        </message>
        <message>
            <source>Clear Option Shortcuts</source>
            <translation>清除 Alt 快速鍵</translation>
        </message>
        <message>
            <source>Click to begin editing</source>
            <translation>按一下開始編輯</translation>
        </message>
        <message>
            <source>Click to record shortcut</source>
            <translation>按一下錄製快速鍵</translation>
        </message>
        <message>
            <source>Control keys are unavailable</source>
            <translation>這個組合不能作為快速鍵：請加上 Ctrl、Alt 或 Super。</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>刪除快速鍵</translation>
        </message>
        <message>
            <source>End editing</source>
            <translation>保留原來的快速鍵</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>溫馨提示</translation>
        </message>
        <message>
            <source>Option Modifier Tips</source>
            <translation>只用 Alt 的快速鍵需要 Velmora 監看鍵盤，但目前的桌面不允許。</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>錄製快速鍵</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>這個快速鍵已被系統或其他程式佔用。</translation>
        </message>
    </context>
    <context>
        <name>KXUpdateManager</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>溫馨提示</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>已是最新版本</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>發現新版本</translation>
        </message>
        <message>
            <source>Skip This Version</source>
            <translation>略過這個版本</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>8+ characters, with letters and numbers</source>
            <translation>至少 8 個字元，包含字母和數字</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>仍有備份工作正在進行</translation>
        </message>
        <message>
            <source>About the function-key trigger</source>
            <translation>關於功能鍵呼叫</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora 透過模擬按鍵輸入回覆，但目前的桌面不允許：X 伺服器沒有 XTEST 擴充功能。</translation>
        </message>
        <message>
            <source>Account Disabled</source>
            <translation>帳號已停用</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>帳號管理</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Add reply</source>
            <translation>新增回覆</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>All backup</source>
            <translation>全部備份</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>確定要登出嗎？</translation>
        </message>
        <message>
            <source>Attach files</source>
            <translation>附加檔案</translation>
        </message>
        <message>
            <source>Attached files</source>
            <translation>附件</translation>
        </message>
        <message>
            <source>Audacity desc</source>
            <translation>錄製與編輯聲音</translation>
        </message>
        <message>
            <source>Auto backup to iCloud</source>
            <translation>每 10 分鐘備份到雲端資料夾</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>下次自動登入</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>資料備份</translation>
        </message>
        <message>
            <source>Blender desc</source>
            <translation>3D 建模、動畫與算圖</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>分類</translation>
        </message>
        <message>
            <source>Category manage</source>
            <translation>管理分類</translation>
        </message>
        <message>
            <source>Category name</source>
            <translation>分類名稱</translation>
        </message>
        <message>
            <source>Change iCloud folder</source>
            <translation>選擇其他雲端資料夾</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>檢查更新</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>選擇</translation>
        </message>
        <message>
            <source>Choose iCloud folder</source>
            <translation>選擇雲端資料夾</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>常用</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>常用操作</translation>
        </message>
        <message>
            <source>Configuration backup</source>
            <translation>設定備份</translation>
        </message>
        <message>
            <source>Configuration information</source>
            <translation>設定資訊</translation>
        </message>
        <message>
            <source>Confirm password</source>
            <translation>確認密碼</translation>
        </message>
        <message>
            <source>Contact support</source>
            <translation>聯絡客服</translation>
        </message>
        <message>
            <source>Contact support explanation</source>
            <translation>有什麼地方不如預期，或有好點子嗎？我們的客服團隊很樂意協助。</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>聯絡我們</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>內容</translation>
        </message>
        <message>
            <source>Content can not be empty</source>
            <translation>回覆需要有文字或檔案</translation>
        </message>
        <message>
            <source>Copy reply Only</source>
            <translation>僅複製回覆</translation>
        </message>
        <message>
            <source>Country or region</source>
            <translation>國家或地區</translation>
        </message>
        <message>
            <source>Create new account</source>
            <translation>建立新帳號</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>目前裝置：%@</translation>
        </message>
        <message>
            <source>DNS Lookup Failed</source>
            <translation>DNS 查詢失敗</translation>
        </message>
        <message>
            <source>Daily SMS Limit Reached</source>
            <translation>已達每日簡訊上限</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Delete category</source>
            <translation>刪除分類</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>刪除失敗</translation>
        </message>
        <message>
            <source>Delete ground Tips</source>
            <translation>要刪除這個分類及其中所有回覆嗎？</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>用 1–9 選取回覆，搭配</translation>
        </message>
        <message>
            <source>Direct import</source>
            <translation>直接匯入</translation>
        </message>
        <message>
            <source>Double-tap to open</source>
            <translation>連按兩下開啟</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下載…</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>下載完成</translation>
        </message>
        <message>
            <source>Download Failed</source>
            <translation>下載失敗</translation>
        </message>
        <message>
            <source>Download template</source>
            <translation>下載範本</translation>
        </message>
        <message>
            <source>Download to current floder</source>
            <translation>下載到目前的資料夾</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
        <message>
            <source>Edit reply</source>
            <translation>編輯回覆</translation>
        </message>
        <message>
            <source>Email Already Exists</source>
            <translation>電子郵件已存在</translation>
        </message>
        <message>
            <source>Email Already Registered</source>
            <translation>電子郵件已註冊</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>表情符號</translation>
        </message>
        <message>
            <source>Emoji Accessibility Tips</source>
            <translation>開啟桌面的表情符號與字元選擇器</translation>
        </message>
        <message>
            <source>Excel backup</source>
            <translation>試算表</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>結束全螢幕</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
        <message>
            <source>Export Complete</source>
            <translation>匯出完成</translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>匯出失敗</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>匯出為 Excel</translation>
        </message>
        <message>
            <source>Export to current folder</source>
            <translation>匯出到目前的資料夾</translation>
        </message>
        <message>
            <source>FAQ Documentation</source>
            <translation>常見問題</translation>
        </message>
        <message>
            <source>Failed to get user info!</source>
            <translation>無法取得使用者資訊！</translation>
        </message>
        <message>
            <source>Femal</source>
            <translation>女</translation>
        </message>
        <message>
            <source>File</source>
            <translation>檔案</translation>
        </message>
        <message>
            <source>File content error</source>
            <translation>檔案內容有誤</translation>
        </message>
        <message>
            <source>File is empty</source>
            <translation>檔案是空的</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>檔案</translation>
        </message>
        <message>
            <source>Firefox desc</source>
            <translation>網頁瀏覽器</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>字型大小</translation>
        </message>
        <message>
            <source>Forgot password</source>
            <translation>忘記密碼</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>忘記密碼？</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>免費 Apps</translation>
        </message>
        <message>
            <source>Free sign up</source>
            <translation>免費註冊</translation>
        </message>
        <message>
            <source>FreeCAD desc</source>
            <translation>參數化 3D 設計</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>全螢幕</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>以功能鍵開啟</translation>
        </message>
        <message>
            <source>Function need full disk access</source>
            <translation>Velmora 無法讀取這個資料夾或其中的內容。請檢查資料夾的權限後再試一次。</translation>
        </message>
        <message>
            <source>GIMP desc</source>
            <translation>相片修飾、影像編輯與繪圖</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般設定</translation>
        </message>
        <message>
            <source>GnuCash desc</source>
            <translation>個人與小型企業記帳</translation>
        </message>
        <message>
            <source>Group name up to 10 characters</source>
            <translation>分類名稱最多 10 個字</translation>
        </message>
        <message>
            <source>Groups</source>
            <translation>群組</translation>
        </message>
        <message>
            <source>HandBrake desc</source>
            <translation>在不同格式之間轉換影片</translation>
        </message>
        <message>
            <source>Hide the quick-reply window after a reply is inserted</source>
            <translation>輸入回覆後隱藏快捷回覆視窗</translation>
        </message>
        <message>
            <source>Hot key explanation</source>
            <translation>在任何應用程式中按下這組按鍵，即可開啟或關閉快捷回覆視窗。按一下方框，再按下新的組合；按修飾鍵加 Delete 即可清除。</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>圖片</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>匯入</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>匯入完成</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>匯入失敗</translation>
        </message>
        <message>
            <source>Import from Excel</source>
            <translation>從 Excel 匯入</translation>
        </message>
        <message>
            <source>Incorrect Username or Password</source>
            <translation>使用者名稱或密碼不正確</translation>
        </message>
        <message>
            <source>Incorrect Verification Code</source>
            <translation>驗證碼不正確</translation>
        </message>
        <message>
            <source>Inkscape desc</source>
            <translation>向量繪圖與插畫</translation>
        </message>
        <message>
            <source>Insert picture</source>
            <translation>插入圖片</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安裝</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>已裝應用</translation>
        </message>
        <message>
            <source>Invalid Email Format</source>
            <translation>電子郵件格式無效</translation>
        </message>
        <message>
            <source>Invalid Parameters</source>
            <translation>參數無效</translation>
        </message>
        <message>
            <source>Invalid Phone Number Format</source>
            <translation>電話號碼格式無效</translation>
        </message>
        <message>
            <source>Invalid Verification Code</source>
            <translation>驗證碼無效</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>加入使用者社群</translation>
        </message>
        <message>
            <source>Kdenlive desc</source>
            <translation>影片剪輯</translation>
        </message>
        <message>
            <source>KeePassXC desc</source>
            <translation>安全保管你的密碼</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>溫馨提示</translation>
        </message>
        <message>
            <source>Krita desc</source>
            <translation>為藝術家打造的數位繪畫</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>稍後</translation>
        </message>
        <message>
            <source>Launch at login could not be turned off</source>
            <translation>無法關閉登入時啟動</translation>
        </message>
        <message>
            <source>Launch at login could not be turned on</source>
            <translation>無法開啟登入時啟動</translation>
        </message>
        <message>
            <source>LibreOffice Calc desc</source>
            <translation>試算表與圖表</translation>
        </message>
        <message>
            <source>LibreOffice Impress desc</source>
            <translation>投影片與簡報</translation>
        </message>
        <message>
            <source>LibreOffice Writer desc</source>
            <translation>文書處理與版面編排</translation>
        </message>
        <message>
            <source>Local backup</source>
            <translation>本機備份</translation>
        </message>
        <message>
            <source>Log in iCloud</source>
            <translation>選擇雲端資料夾…</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>已登出！</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>Login Expired</source>
            <translation>登入已過期</translation>
        </message>
        <message>
            <source>Login Invalid</source>
            <translation>登入無效</translation>
        </message>
        <message>
            <source>Login agreement</source>
            <translation>我同意%1及%2</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>登入已過期！</translation>
        </message>
        <message>
            <source>Login failed!</source>
            <translation>登入失敗！</translation>
        </message>
        <message>
            <source>Login successful!</source>
            <translation>登入成功！</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>男</translation>
        </message>
        <message>
            <source>Manage replies</source>
            <translation>管理回覆</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Missing Request Parameters</source>
            <translation>缺少請求參數</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Command 即 Super 鍵（通常印有標誌），⌥ Option 即 Alt 鍵，⌃ Control 即 Ctrl 鍵。</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>我的應用</translation>
        </message>
        <message>
            <source>Network Connection Lost</source>
            <translation>網路連線中斷</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>新密碼</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>新增分類</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Velmora 有新版本可用</translation>
        </message>
        <message>
            <source>No Internet Connection</source>
            <translation>沒有網際網路連線</translation>
        </message>
        <message>
            <source>No address for the account server is set.</source>
            <translation>尚未設定帳號伺服器的位址。</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>尚未設定檢查更新的位址。</translation>
        </message>
        <message>
            <source>No backup</source>
            <translation>沒有備份</translation>
        </message>
        <message>
            <source>No character picker</source>
            <translation>這個桌面沒有表情符號或字元選擇器</translation>
        </message>
        <message>
            <source>No yet</source>
            <translation>尚無</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>未安裝</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>無</translation>
        </message>
        <message>
            <source>OBS Studio desc</source>
            <translation>螢幕錄影與直播</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Official Website:</source>
            <translation>官方網站：</translation>
        </message>
        <message>
            <source>Open file failed</source>
            <translation>無法開啟檔案</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>在上次按一下的位置開啟快捷回覆視窗</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Password Change Failed</source>
            <translation>密碼變更失敗</translation>
        </message>
        <message>
            <source>Password Required</source>
            <translation>必須輸入密碼</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>密碼登入</translation>
        </message>
        <message>
            <source>Phone Number Already Exists</source>
            <translation>電話號碼已存在</translation>
        </message>
        <message>
            <source>Phone Number Already Registered</source>
            <translation>電話號碼已註冊</translation>
        </message>
        <message>
            <source>Phone Number Not Found</source>
            <translation>找不到電話號碼</translation>
        </message>
        <message>
            <source>Phone Number Required</source>
            <translation>必須輸入電話號碼</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>電話號碼</translation>
        </message>
        <message>
            <source>Pin window</source>
            <translation>釘選視窗</translation>
        </message>
        <message>
            <source>Please choose a category</source>
            <translation>請先選擇或新增分類</translation>
        </message>
        <message>
            <source>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</source>
            <translation>請確認你已仔細閱讀《隱私權政策》和《使用條款》，按一下「確定」即表示同意並登入</translation>
        </message>
        <message>
            <source>Please enter SMS verification code</source>
            <translation>請輸入簡訊驗證碼</translation>
        </message>
        <message>
            <source>Please enter a valid phone number</source>
            <translation>請輸入有效的電話號碼</translation>
        </message>
        <message>
            <source>Please enter password</source>
            <translation>請輸入密碼</translation>
        </message>
        <message>
            <source>Please enter phone number</source>
            <translation>請輸入電話號碼</translation>
        </message>
        <message>
            <source>Please input group name</source>
            <translation>請輸入分類名稱</translation>
        </message>
        <message>
            <source>Please select at least one</source>
            <translation>請至少選擇一項</translation>
        </message>
        <message>
            <source>Please select backup file</source>
            <translation>請選擇備份檔案</translation>
        </message>
        <message>
            <source>Please select excel file</source>
            <translation>請選擇 Excel 檔案</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>偏好設定</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>隱私權政策</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>個人資料與安全</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>已購買</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>已購應用</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>快捷操作</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>快捷回覆</translation>
        </message>
        <message>
            <source>Quick reply</source>
            <translation>快捷回覆</translation>
        </message>
        <message>
            <source>Quick reply backup</source>
            <translation>快捷回覆備份</translation>
        </message>
        <message>
            <source>Quick reply database</source>
            <translation>快捷回覆資料庫</translation>
        </message>
        <message>
            <source>Quick-reply hot key</source>
            <translation>快捷回覆快速鍵</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>Registration failed!</source>
            <translation>註冊失敗！</translation>
        </message>
        <message>
            <source>Registration successful!</source>
            <translation>註冊成功！</translation>
        </message>
        <message>
            <source>Release notes</source>
            <translation>更新說明</translation>
        </message>
        <message>
            <source>Remmina desc</source>
            <translation>遠端桌面用戶端</translation>
        </message>
        <message>
            <source>Replies</source>
            <translation>回覆</translation>
        </message>
        <message>
            <source>Replies imported, settings unchanged</source>
            <translation>回覆已匯入，設定未變更</translation>
        </message>
        <message>
            <source>Replies restored, settings unchanged</source>
            <translation>回覆已還原，設定未變更</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>回覆編輯器</translation>
        </message>
        <message>
            <source>Request Cancelled</source>
            <translation>請求已取消</translation>
        </message>
        <message>
            <source>Request Failed Contact Support</source>
            <translation>請求失敗，請聯絡客服。</translation>
        </message>
        <message>
            <source>Request Path Not Found</source>
            <translation>找不到請求路徑</translation>
        </message>
        <message>
            <source>Request Timed Out</source>
            <translation>請求逾時</translation>
        </message>
        <message>
            <source>Resend</source>
            <translation>重新傳送</translation>
        </message>
        <message>
            <source>Reset failed!</source>
            <translation>重設失敗！</translation>
        </message>
        <message>
            <source>Reset successful!</source>
            <translation>重設成功！</translation>
        </message>
        <message>
            <source>Rhythmbox desc</source>
            <translation>播放與整理音樂</translation>
        </message>
        <message>
            <source>SMS Sent Too Frequently</source>
            <translation>簡訊傳送過於頻繁</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>儲存失敗</translation>
        </message>
        <message>
            <source>Save succeed</source>
            <translation>已儲存</translation>
        </message>
        <message>
            <source>Saved as a new reply</source>
            <translation>已另存為新回覆：原回覆已在其他地方變更</translation>
        </message>
        <message>
            <source>Scribus desc</source>
            <translation>桌面排版</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message>
            <source>Secure Connection Failed</source>
            <translation>安全連線失敗</translation>
        </message>
        <message>
            <source>Send reply</source>
            <translation>傳送回覆</translation>
        </message>
        <message>
            <source>Send verification code</source>
            <translation>傳送驗證碼</translation>
        </message>
        <message>
            <source>Sent successfully!</source>
            <translation>傳送成功！</translation>
        </message>
        <message>
            <source>Server Certificate Expired</source>
            <translation>伺服器憑證已過期</translation>
        </message>
        <message>
            <source>Server Not Found</source>
            <translation>找不到伺服器</translation>
        </message>
        <message>
            <source>Set failed!</source>
            <translation>設定失敗！</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>設定密碼</translation>
        </message>
        <message>
            <source>Set successfully!</source>
            <translation>設定成功！</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Settings imported, replies unchanged</source>
            <translation>設定已匯入，回覆未變更</translation>
        </message>
        <message>
            <source>Settings restored, replies unchanged</source>
            <translation>設定已還原，回覆未變更</translation>
        </message>
        <message>
            <source>Shotcut desc</source>
            <translation>影片剪輯</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>在系統匣中顯示 Velmora</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>顯示密碼</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>登出</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>安全登出</translation>
        </message>
        <message>
            <source>Sign up</source>
            <translation>註冊</translation>
        </message>
        <message>
            <source>Slide to verify</source>
            <translation>滑動以驗證</translation>
        </message>
        <message>
            <source>Start Velmora when you log in</source>
            <translation>登入時啟動 Velmora</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>學習教學</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>提交</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Sure to delete</source>
            <translation>要刪除這則回覆嗎？</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>指向分頁即可切換回覆群組</translation>
        </message>
        <message>
            <source>Sync from iCloud</source>
            <translation>從雲端資料夾還原</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>觀看教學影片</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <translation>使用條款</translation>
        </message>
        <message>
            <source>The address of this page is not set</source>
            <translation>尚未設定此頁面的位址</translation>
        </message>
        <message>
            <source>The update information cannot be read.</source>
            <translation>無法讀取伺服器傳來的更新資訊。</translation>
        </message>
        <message>
            <source>The update server cannot be reached.</source>
            <translation>無法連線到更新伺服器。請檢查網路連線，稍後再試。</translation>
        </message>
        <message>
            <source>Thunderbird desc</source>
            <translation>郵件、行事曆與聊天</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>標題</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>查看詳情</translation>
        </message>
        <message>
            <source>Too Many Incorrect Password Attempts</source>
            <translation>密碼錯誤次數過多</translation>
        </message>
        <message>
            <source>Too Many Requests</source>
            <translation>請求過於頻繁</translation>
        </message>
        <message>
            <source>Transmission desc</source>
            <translation>透過 BitTorrent 分享檔案</translation>
        </message>
        <message>
            <source>Unable to Connect to Server</source>
            <translation>無法連線到伺服器</translation>
        </message>
        <message>
            <source>Untrusted Server Certificate</source>
            <translation>不受信任的伺服器憑證</translation>
        </message>
        <message>
            <source>Upload to iCloud</source>
            <translation>上傳到雲端資料夾</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>用戶中心</translation>
        </message>
        <message>
            <source>User Not Found</source>
            <translation>找不到使用者</translation>
        </message>
        <message>
            <source>User Not Found or Incorrect Password</source>
            <translation>找不到使用者或密碼不正確</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>與其他 Velmora 使用者分享技巧和回覆。</translation>
        </message>
        <message>
            <source>VLC desc</source>
            <translation>幾乎能播放所有影音檔案</translation>
        </message>
        <message>
            <source>Velmora %1 is available; you have %2.</source>
            <translation>Velmora %1 已推出；你目前使用的是 %2。</translation>
        </message>
        <message>
            <source>Velmora %1 is the latest version.</source>
            <translation>Velmora %1 已是最新版本。</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora 偏好設定</translation>
        </message>
        <message>
            <source>Velmora desc</source>
            <translation>儲存的回覆，可輸入到任何應用程式</translation>
        </message>
        <message>
            <source>Verification Code Expired</source>
            <translation>驗證碼已過期</translation>
        </message>
        <message>
            <source>Verification code</source>
            <translation>驗證碼</translation>
        </message>
        <message>
            <source>Verification code login</source>
            <translation>驗證碼登入</translation>
        </message>
        <message>
            <source>Verification failed!</source>
            <translation>驗證失敗！</translation>
        </message>
        <message>
            <source>Xournal++ desc</source>
            <translation>手寫筆記與 PDF 註解</translation>
        </message>
        <message>
            <source>calibre desc</source>
            <translation>管理與轉換電子書</translation>
        </message>
        <message>
            <source>darktable desc</source>
            <translation>RAW 相片沖印</translation>
        </message>
        <message>
            <source>iCloud backup</source>
            <translation>雲端資料夾</translation>
        </message>
        <message>
            <source>iCloud folder not saved</source>
            <translation>無法儲存雲端資料夾</translation>
        </message>
        <message>
            <source>iCloud has backed up</source>
            <translation>已備份到雲端資料夾</translation>
        </message>
        <message>
            <source>iCloud hasn't backed up</source>
            <translation>尚未備份到雲端資料夾</translation>
        </message>
        <message>
            <source>iCloud login tips</source>
            <translation>選擇一個由你自己的同步程式與其他電腦保持一致的資料夾。備份會複製到其中的「Velmora」資料夾，其他內容一概不會更動。</translation>
        </message>
        <message>
            <source>iCloud permissions are not turned on</source>
            <translation>尚未選擇雲端資料夾</translation>
        </message>
        <message>
            <source>iCloud sync failed</source>
            <translation>雲端資料夾同步失敗</translation>
        </message>
        <message>
            <source>iCloud sync succeeded</source>
            <translation>雲端資料夾同步成功</translation>
        </message>
        <message>
            <source>iCloud syncing</source>
            <translation>正在與雲端資料夾同步</translation>
        </message>
        <message>
            <source>⇧ Shift</source>
            <translation>⇧ Shift</translation>
        </message>
        <message>
            <source>⌃ Control (the Ctrl key)</source>
            <translation>⌃ Control（Ctrl 鍵）</translation>
        </message>
        <message>
            <source>⌘ Command (the Super key)</source>
            <translation>⌘ Command（Super 鍵）</translation>
        </message>
        <message>
            <source>⌥ Option (the Alt key)</source>
            <translation>⌥ Option（Alt 鍵）</translation>
        </message>
        <message>
            <source>✓ Verified successfully</source>
            <translation>✓ 驗證成功</translation>
        </message>
    </context>
</TS>
